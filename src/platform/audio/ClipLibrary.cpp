#include "platform/audio/ClipLibrary.h"

#include "platform/audio/WavReader.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace wr {
namespace {

/// Clip names are plain file names: nothing that could leave the sounds folder.
bool validName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

} // namespace

std::filesystem::path ClipLibrary::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".wav");
}

AudioClipRef ClipLibrary::load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    AudioClipRef clip;
    if (!validName(name)) {
        logError("cannot load sound \"" + std::string(name) + "\": invalid clip name");
    } else {
        auto file = fileOf(name);
        WavResult r = readWavFile(file, std::string(name));
        if (!r.clip)
            logError("cannot load sound \"" + std::string(name) + "\": " + file.string() + ": " +
                     r.error);
        clip = std::move(r.clip);
    }
    cache_.emplace(std::string(name), clip);
    return clip;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (p.extension() == ".wav" && it->is_regular_file(ec)) out.push_back(p.stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<AudioClipRef> ClipLibrary::loadAll() {
    std::vector<AudioClipRef> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec))
        logError("sound folder not found: " + folder_.string());
    for (auto& n : names())
        if (auto c = load(n)) out.push_back(std::move(c));
    return out;
}

} // namespace wr
