#include "replay/ReplayLaunch.h"

#include "replay/ReplayFile.h"

namespace wr {

std::string ReplayLaunch::prepare(const std::string& file, LaunchOptions& options, long& frames) {
    ReplayLoad load = ReplayFile::load(file);
    if (!load.replay) return load.error;
    if (std::string why = ReplayFile::incompatibility(*load.replay); !why.empty())
        return file + ": " + why;
    options.replayFile = file;
    options.scene = load.replay->level;
    options.memorySettings = true;
    if (options.headless) frames = static_cast<long>(load.replay->frames());
    return {};
}

std::string ReplayLaunch::verdict(const nlohmann::json& report) {
    auto it = report.find("replay");
    if (it == report.end() || !it->contains("matches")) return "the replay was not played";
    const auto& r = *it;
    if (!r.value("finished", false)) return "the replay stopped before its last frame";
    if (r.value("matches", false)) return {};
    return "the end state differs from the recorded one (recorded " +
           r.value("recorded_state_hash", std::string()) + ", played " +
           r.value("state_hash", std::string()) + ")";
}

} // namespace wr
