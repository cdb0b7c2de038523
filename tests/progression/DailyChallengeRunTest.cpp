// A daily challenge run, through the game's own loop: it rides the day's vehicle, goes into the
// day's own top ten under a replay that names the day, pays its gold on the first finish of
// its own day only, and leaves the player's own vehicle and skin equipped.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/CarsInfoObjectsAble.h"
#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/SettingsStore.h"
#include "progression/DailyChallenge.h"
#include "race/CurrentScoreListener.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"
#include "vehicles/SimpleCarController.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

constexpr long kFrameLimit = 60 * 60;

struct ChallengeRun {
    Replay replay;
    int goldGained = 0;
    std::string vehicleRecord; ///< the resource path of the ridden vehicle's record
    std::string vehicleName;
    std::map<std::string, SettingValue, std::less<>> equippedBefore, equippedAfter;
    std::string activeAfter; ///< the setting once the run is over and the menu loaded
};

/// The stored marks of bought and equipped vehicles and skins.
std::map<std::string, SettingValue, std::less<>> equipMarks() {
    std::map<std::string, SettingValue, std::less<>> out;
    for (const auto& [key, value] : SettingsStore::current().values())
        if (key.find("Equip") != std::string::npos || key.find("uyed") != std::string::npos)
            out.emplace(key, value);
    return out;
}

/// Rides `day`'s challenge headless with the device clock at `clock`, then goes to the menu.
ChallengeRun ride(const test::TempDir& dir, const std::string& day, const std::string& clock) {
    ProcessState::reset(); // as at a launch
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.seed = 5;
    o.wallClock = clock;
    o.dataDir = (dir.path() / "data").string();
    test::markToursSeen(o.dataDir);
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    ChallengeRun out;
    {
        GameSession probe(o); // the catalogue of the game, to find the day's level
        auto c = DailyChallenge::forDay(day, Catalogue::current());
        EXPECT_TRUE(c) << day;
        if (!c) return out;
        o.scene = c->level;
    }
    GameSession session(o);
    DailyChallenge::kActiveDay.set(day);
    out.equippedBefore = equipMarks();
    EXPECT_TRUE(session.start());
    int before = Keys::money.get();
    auto* recorder = session.engine().system<ReplayRecorder>();
    for (long f = 0; f < kFrameLimit && recorder && !recorder->lastRecorded(); ++f) {
        session.run(1, false);
        GameManager* gm = GameManager::_instance.get();
        auto* car = gm && gm->Car ? gm->Car->getComponent<SimpleCarController>() : nullptr;
        if (car && car->MyCarInfo && out.vehicleRecord.empty()) {
            out.vehicleRecord = car->MyCarInfo->assetPath;
            out.vehicleName = gm->Car->name();
        }
    }
    EXPECT_TRUE(recorder && recorder->lastRecorded()) << "the run ended";
    if (recorder && recorder->lastRecorded()) out.replay = *recorder->lastRecorded();
    out.goldGained = Keys::money.get() - before;
    out.equippedAfter = equipMarks();
    session.engine().loadScene(GameManager::kMenuScene);
    session.run(3, false);
    out.activeAfter = DailyChallenge::kActiveDay.get();
    return out;
}

TEST(DailyChallengeRun, ARunOfTheDaysChallengeGoesIntoTheDaysTableAndPaysOnce) {
    test::TempDir dir;
    const std::string day = "2027-01-03", clock = "2027-01-03T12:00:00Z";
    ChallengeRun first = ride(dir, day, clock);
    ChallengeRun second = ride(dir, day, clock);
    ChallengeRun later = ride(dir, day, "2027-01-04T09:00:00Z"); // yesterday's, replayed

    EXPECT_EQ(first.replay.challenge, day);
    EXPECT_EQ(first.activeAfter, "") << "the menu ends the challenge";
    EXPECT_EQ(first.goldGained - second.goldGained, DailyChallenge::kRewardGold)
        << "the same run, once with the day's reward";
    EXPECT_EQ(second.goldGained, later.goldGained) << "a past day pays nothing either";
    EXPECT_EQ(first.replay.endStateHash, second.replay.endStateHash);

    ReplayLibrary library(dir.path() / "data");
    auto rows = library.highscores(DailyChallenge::tableOf(day));
    ASSERT_EQ(rows.size(), 3u) << "the day's own top ten";
    EXPECT_TRUE(library.highscores(first.replay.level).empty()) << "not the level's table";
    EXPECT_EQ(rows[0].replayFile.rfind("daily-2027-01-03-" + first.replay.level + "-", 0), 0u)
        << rows[0].replayFile;
}

TEST(DailyChallengeRun, TheChallengeRidesItsOwnVehicleAndSkinLeavingThePlayersEquipped) {
    test::TempDir dir;
    const std::string day = "2027-01-05";
    ChallengeRun run = ride(dir, day, "2027-01-05T08:00:00Z");
    auto c = DailyChallenge::forDay(day, Catalogue::current());
    ASSERT_TRUE(c);
    EXPECT_EQ(run.vehicleRecord, c->vehicle->assetPath);
    EXPECT_EQ(run.replay.vehicle, run.vehicleName);
    EXPECT_EQ(run.equippedAfter, run.equippedBefore) << "nothing was bought or equipped";
}

} // namespace
} // namespace wr
