/*
 * Finds WAV files by clip name, decodes them and keeps each outcome in cache_, where a null entry
 * marks a failure already reported. Clips arrive either through load() on the calling thread or
 * through one background task whose results wait in preload_. Requests first try to take in a
 * finished preload, and both ways end in remember(). There is no lock, so the library must be used
 * from one thread.
 */
#include "platform/audio/ClipLibrary.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/RunProblems.h"

#include <algorithm>

namespace wr {
namespace {

/// Clip names are plain file names: nothing that could leave the sounds folder.
bool validName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

/// Broken content is logged and fails a headless check.
void contentError(const std::string& what) {
    logError(what);
    RunProblems::note(what);
}

} // namespace

std::filesystem::path ClipLibrary::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".wav");
}

ClipLibrary::~ClipLibrary() {
    if (preload_.valid()) preload_.wait(); // the worker reads folder_ until it is done
}

// The first result for a name wins. A clip that load() decoded during a preload stays the shared
// one, and the worker's duplicate is dropped without a second error line.
void ClipLibrary::remember(const std::string& name, const std::string& file, WavResult r) {
    if (cache_.count(name)) return;
    if (!r.clip) contentError("cannot load sound \"" + name + "\": " + file + ": " + r.error);
    cache_.emplace(name, std::move(r.clip));
}

AudioClipRef ClipLibrary::load(std::string_view name) {
    adoptPreload(false);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (!validName(name)) {
        contentError("cannot load sound \"" + std::string(name) + "\": invalid clip name");
        // Caching null for a bad name too keeps later requests quiet, since the lookup above then
        // answers them.
        cache_.emplace(std::string(name), nullptr);
        return nullptr;
    }
    auto file = fileOf(name);
    remember(std::string(name), file.string(), readWavFile(file, std::string(name)));
    // remember() leaves an entry even on failure, so this find() cannot miss.
    return cache_.find(name)->second;
}

bool ClipLibrary::ready(std::string_view name) {
    adoptPreload(false);
    // After adoptPreload(false), a still valid future means the worker was not done. A null entry
    // counts as ready, as load() would return it at once.
    return !preload_.valid() || cache_.find(name) != cache_.end();
}

void ClipLibrary::preloadAll() {
    if (preloadStarted_) return;
    preloadStarted_ = true;
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    for (auto& n : names())
        if (!cache_.count(n)) files.emplace_back(n, fileOf(n));
    // The worker gets its own list of names and paths and hands results back through the future,
    // so it never touches cache_.
    preload_ = std::async(std::launch::async, [files = std::move(files)] {
        std::vector<Decoded> out;
        for (auto& [name, file] : files)
            out.push_back({name, file.string(), readWavFile(file, name)});
        return out;
    });
}

void ClipLibrary::adoptPreload(bool wait) {
    if (!preload_.valid()) return;
    // A zero timeout only polls. The get() below empties the future, which is what ends
    // preloading().
    if (!wait && preload_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    for (auto& d : preload_.get())
        remember(d.name, d.file, std::move(d.result));
}

void ClipLibrary::clear() {
    // Wait first, or a running preload would later put results from the old files into the emptied
    // cache.
    adoptPreload(true);
    cache_.clear();
    preloadStarted_ = false;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (p.extension() == ".wav" && it->is_regular_file(ec)) out.push_back(p.stem().string());
    }
    // Directory iteration has no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<AudioClipRef> ClipLibrary::loadAll() {
    adoptPreload(true);
    std::vector<AudioClipRef> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec))
        contentError("sound folder not found: " + folder_.string());
    for (auto& n : names())
        if (auto c = load(n)) out.push_back(std::move(c));
    return out;
}

} // namespace wr
