#pragma once
// A whole gas-held run of one level through the game's own loop, with its map current (as the
// map selection leaves it) and its first-time preview already seen: the report, without the
// real time.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/ProcessState.h"
#include "race/CurrentScoreListener.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <string>

namespace wr::test {

/// The process state (event and score counters among it) as at a launch.
inline void resetRunCounters() {
    ProcessState::reset();
}

/// A headless, muted, advert-free launch of LV`number` with seed 7 and the gas held from half a
/// second in; its data folder (previews seen) and input script live in `dir`.
inline LaunchOptions gasHeldOptions(int number, TempDir& dir) {
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV" + std::to_string(number);
    o.seed = 7;
    o.dataDir = (dir.path() / "data").string();
    markToursSeen(o.dataDir); // about the play of the level, not its preview
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    return o;
}

/// Map `number` is the current map, as the map selection leaves it.
inline void makeMapCurrent(int number) {
    for (const auto* map : Catalogue::current().maps())
        if (map->ID == number) LogicManager::instance()->CurrrentMap = map;
}

/// The report of LV`number` played with the gas held from half a second in, seed 7.
inline nlohmann::json gasHeldLevelRun(int number, long frameLimit) {
    resetRunCounters();
    TempDir dir;
    GameSession session(gasHeldOptions(number, dir));
    if (!session.start()) return {};
    makeMapCurrent(number);
    session.run(frameLimit, true);
    nlohmann::json r = session.report();
    r.erase("real_seconds");
    return r;
}

} // namespace wr::test
