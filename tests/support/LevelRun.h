#pragma once
// A whole gas-held run of one level through the game's own loop, with its map current (as the
// map selection leaves it) and its first-time preview already seen: the report, without the
// real time.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "economy/LogicManager.h"
#include "economy/MapsInfoScriptObjectAble.h"
#include "race/CurrentScoreListener.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <string>

namespace wr::test {

/// The report of LV`number` played with the gas held from half a second in, seed 7.
inline nlohmann::json gasHeldLevelRun(int number, long frameLimit) {
    EventDispatcher::resetPostCounts();
    CurrentScoreListener::numScore = 0;
    TempDir dir;
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV" + std::to_string(number);
    o.seed = 7;
    o.dataDir = (dir.path() / "data").string();
    markToursSeen(o.dataDir); // about the play of the level, not its preview
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    GameSession session(o);
    if (!session.start()) return {};
    for (const auto* map : Catalogue::current().maps())
        if (map->ID == number) LogicManager::instance()->CurrrentMap = map;
    session.run(frameLimit, true);
    nlohmann::json r = session.report();
    r.erase("real_seconds");
    return r;
}

} // namespace wr::test
