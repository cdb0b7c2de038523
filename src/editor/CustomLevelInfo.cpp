/*
 * Counts per piece kind how many pieces a custom level placed and how many were hit, and adds this
 * to the run's report. Hits are found by subtraction: pieceKinds gives the placed counts, and the
 * marks still unhit in the scene are taken off.
 */
#include "editor/CustomLevelInfo.h"

#include "editor/LevelPieceMark.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

#include <map>

namespace wr {

nlohmann::json CustomLevelInfo::hits() const {
    std::map<std::string, int> placed, untouched;
    for (auto& k : pieceKinds)
        ++placed[k];
    // A piece that is gone (a bomb that went off) has no mark left: it counts as hit.
    for (auto* mark : engine().findObjectsOfType<LevelPieceMark>(true))
        if (!mark->wasHit()) ++untouched[mark->kind];
    nlohmann::json j = nlohmann::json::object();
    // With 3 placed and 1 unhit mark left, hit is 2; untouched[kind] yields 0 for a kind without
    // unhit marks.
    for (auto& [kind, n] : placed)
        j[kind] = {{"placed", n}, {"hit", std::max(0, n - untouched[kind])}};
    return j;
}

WR_REGISTER_COMPONENT(CustomLevelInfo);

namespace {

[[maybe_unused]] const bool reported = ReportSections::add("custom_level", [](nlohmann::json& r) {
    Engine* e = Engine::currentIfAny();
    CustomLevelInfo* info = e ? e->findObjectOfType<CustomLevelInfo>(true) : nullptr;
    if (!info) {
        r["custom_level"] = nullptr;
        return;
    }
    r["custom_level"] = {
        {"name", info->levelName}, {"hash", info->fileHash}, {"pieces", info->hits()}};
});

} // namespace
} // namespace wr
