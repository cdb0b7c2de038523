// Custom levels played through the game's own loop: a level file opens as a level with the
// launch, the rider and the results of the level shell, its pieces are hit, and it pays its
// small fixed gold and nothing of the map that was current before.
#include "economy/Catalogue.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "editor/CustomLevels.h"
#include "editor/LevelFile.h"
#include "editor/LevelPalette.h"
#include "editor/LevelScene.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RunProblems.h"
#include "replay/ContentVersion.h"
#include "support/EngineFixture.h"
#include "support/LevelRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace wr {
namespace {

using Json = nlohmann::json;

/// A small level: the bridge where every level has it, three stacks of crates where a
/// gas-held run lands and a bomb between each two.
LevelDocument crateLevel() {
    // The new document already holds the launch bridge as pieces[0], so what is pushed below
    // starts at pieces[1], the first crate; the replay test moves that crate by its index.
    LevelDocument doc = newLevelDocument();
    doc.record.name = "Crate Test";
    doc.record.theme = "dusk";
    doc.record.steps = {{"distance", 40}};
    // Crates in each row from the bottom up, six to a stack and 18 in all. Crates stand 1.02 apart
    // and each row starts half of that, 0.51, further right, so the second row of the stack at 60
    // is at 60.51 and 61.53, over the gaps of the row below.
    const int rows[] = {3, 2, 1};
    for (float x0 : {60.0f, 66.0f, 72.0f})
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < rows[r]; ++c)
                doc.pieces.push_back({"crate", x0 + c * 1.02f + r * 0.51f, -49.5f + r, 0, 1, {}});
    doc.pieces.push_back({"bomb", 64.5f, -49.5f, 0, 1, {}});
    doc.pieces.push_back({"bomb", 70.5f, -49.5f, 0, 1, {}});
    doc.pieces.push_back({"wall", 90, -50, 0, 1, {}});
    return doc;
}

class CustomLevelTest : public test::EngineFixture {
  protected:
    /// Launch options playing `doc` saved as a level file, the gas held from half a second in.
    LaunchOptions levelLaunch(const LevelDocument& doc) {
        LaunchOptions o = launchOptions("");
        o.ads = "none";
        o.seed = 7;
        std::string error;
        // Saved inside the data folder's levels/, where a replay of the run can later find the
        // file by its hash alone.
        auto file = levelsFolder(o.dataDir) / "crates.json";
        // EXPECT and not ASSERT: a fatal check returns without a value, which does not compile in
        // a function that returns one.
        EXPECT_TRUE(writeLevelFile(file, doc, "test", error)) << error;
        o.levelFile = file.string();
        o.inputScript = dir_.write("gas.txt", "0.5 press gas\n").string();
        return o;
    }
    Json playToEnd(const LaunchOptions& o) {
        test::resetRunCounters();
        startSession(o);
        // At most 3600 frames, a minute at 60 a second. A run still going by then does not fail
        // here, so callers check the reported state.
        session().run(60 * 60, true);
        return session().report();
    }
};

TEST_F(CustomLevelTest, ALevelFilePlaysToItsEndAndItsCratesAndBombsAreHit) {
    Json r = playToEnd(levelLaunch(crateLevel()));
    EXPECT_EQ(r["state"], "after_gameplay") << "the run did not end";
    EXPECT_TRUE(isCustomLevelScene(r["scene"].get<std::string>())) << r["scene"];
    const Json& level = r["custom_level"];
    // A key the report lacks would come back from the non-const r as null, and the const lookups
    // below need an object, so the test stops here instead.
    ASSERT_TRUE(level.is_object()) << r.dump(1);
    EXPECT_EQ(level["name"], "Crate Test");
    EXPECT_EQ(customLevelHash(r["scene"].get<std::string>()), level["hash"]);
    const Json& pieces = level["pieces"];
    EXPECT_EQ(pieces["crate"]["placed"], 18);
    EXPECT_GE(pieces["crate"]["hit"], 1) << pieces.dump();
    EXPECT_GE(pieces["bomb"]["hit"], 1) << pieces.dump();
    EXPECT_EQ(pieces["bridge"]["hit"], 0) << "the bridge's tilt is no hit";
    EXPECT_EQ(pieces["wall"]["hit"], 0) << "a static wall never moves";
    EXPECT_GT(r["stats"]["maxDistance"].get<double>(), 20) << r["stats"].dump();
}

TEST_F(CustomLevelTest, ARunPaysTheFixedGoldAndNoMissionOfTheMapCurrentBefore) {
    LaunchOptions o = levelLaunch(crateLevel());
    // The session is made but not started, so the map can be set as current first and start() has
    // to drop it.
    makeSession(o);
    // A map chosen earlier (its missions pay) stays out of a custom level.
    test::makeMapCurrent(3);
    ASSERT_TRUE(session().start()) << lastLogLine();
    EXPECT_EQ(LogicManager::instance()->CurrrentMap, nullptr);
    // Read after the start and before the run is played, so the difference below is what the run
    // itself paid. The gold in hand and the run's own total both have to come to 25, which leaves
    // no room for a mission's pay.
    int32_t before = Keys::money.get();
    session().run(60 * 60, true);
    Json r = session().report();
    ASSERT_EQ(r["state"], "after_gameplay");
    EXPECT_EQ(r["stats"]["totalMoneyEarned"], 25) << r["stats"].dump();
    EXPECT_EQ(Keys::money.get() - before, 25);
}

TEST_F(CustomLevelTest, ABadLevelFileIsRefusedAtLaunchNamingTheField) {
    const std::string goal = R"("goal": {"kind": "distance", "target": 50})";
    const std::string bridge = R"({"kind": "bridge", "x": 9, "y": 0})";
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };
    // Pieces are counted from 0: the bridge is pieces[0], so the crate whose x is a string is
    // named as pieces[1]. The second fault sits in the record, so its message names no piece.
    const std::vector<Case> cases = {
        {"far.json",
         R"({"format": 1, "record": {"name": "x", )" + goal + R"(}, "pieces": [)" + bridge +
             R"(, {"kind": "crate", "x": "far", "y": 0}]})",
         "far.json: pieces[1] (crate): x: expected a number"},
        {"ufo.json",
         R"({"format": 1, "record": {"name": "x", "vehicle": "car_ufo", )" + goal +
             R"(}, "pieces": [)" + bridge + "]}",
         "ufo.json: record: vehicle: \"car_ufo\" is no vehicle of this game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LaunchOptions o = launchOptions("");
        o.levelFile = dir_.write(c.file, c.text).string();
        makeSession(o);
        EXPECT_FALSE(session().start());
        EXPECT_NE(lastLogLine().find(c.message), std::string::npos) << lastLogLine();
    }
}

TEST_F(CustomLevelTest, TheLevelsVehicleRidesWithoutBeingBoughtOrEquipped) {
    LevelDocument doc = crateLevel();
    doc.record.vehicle = "car_jeep";
    Json r = playToEnd(levelLaunch(doc));
    // The search is case-sensitive, so the id "car_jeep" itself would not match; the report has to
    // give the vehicle's name.
    EXPECT_NE(r["vehicle"].get<std::string>().find("Jeep"), std::string::npos) << r["vehicle"];
    EXPECT_EQ(r["state"], "after_gameplay");
}

// Reads the whole file in binary, so the bytes hashed are the ones on disk. A file that cannot be
// opened gives an empty string.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the app in this process. argv points into the strings of args, so the loop goes by
// reference, and args, taken by value, outlives the call.
int runCommandLine(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return runApp(static_cast<int>(argv.size()), argv.data());
}

TEST_F(CustomLevelTest, AReplayPlaysOnItsOwnLevelFileAndAChangedFileIsRefused) {
    LaunchOptions o = levelLaunch(crateLevel());
    playToEnd(o);
    closeEngine();
    std::vector<std::filesystem::path> replays;
    for (auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(o.dataDir) / "replays"))
        replays.push_back(e.path());
    ASSERT_EQ(replays.size(), 1u);
    const std::string replay = replays[0].string();
    const std::string scene = customLevelScene(levelFileHash(slurp(o.levelFile)));
    EXPECT_NE(replay.find(scene), std::string::npos) << "the replay is named after the file";

    // Found in levels/ by its hash, it plays and ends as recorded.
    std::string report = (dir_.path() / "check.json").string();
    test::resetRunCounters();
    EXPECT_EQ(runCommandLine({"wreckride", "--headless", "--mute", "--replay", replay, "--data-dir",
                              o.dataDir, "--report", report}),
              0);
    EXPECT_EQ(Json::parse(slurp(report))["replay"]["matches"], true);

    // The same level changed (one crate moved) is another level: its replays are refused.
    LevelDocument changed = crateLevel();
    changed.pieces[1].x += 0.5f;
    std::string error;
    // Written over the same path, so the bytes the replay was recorded on are no longer in levels/
    // for the second case to find.
    ASSERT_TRUE(writeLevelFile(o.levelFile, changed, "test", error)) << error;
    struct Case {
        const char* what;
        std::string levelFile;
        const char* message;
    };
    for (const Case& c : {Case{"the changed file named", o.levelFile, "has changed since"},
                          Case{"looked for in levels/", "", "is not in"}}) {
        SCOPED_TRACE(c.what);
        // A copy for the call, so c.levelFile still tells below whether a file was named on the
        // command line.
        std::string levelFile = c.levelFile;
        std::string why = findReplayLevelFile(scene, o.dataDir, levelFile);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
        std::vector<std::string> args = {"wreckride", "--headless", "--mute", "--replay",
                                         replay,      "--data-dir", o.dataDir};
        if (!c.levelFile.empty()) args.push_back(c.levelFile);
        test::resetRunCounters();
        EXPECT_EQ(runCommandLine(args), 1);
    }
    std::string none;
    EXPECT_EQ(findReplayLevelFile("LV3", o.dataDir, none), "") << "a shipped level needs no file";
}

TEST_F(CustomLevelTest, AnUnsavedLevelPlaysAsTheSceneItsSaveWillHave) {
    makeSession(launchOptions(""));
    std::string error;
    const LevelDocument doc = crateLevel();
    std::string scene = prepareLevelDocument(session().engine(), doc, error);
    ASSERT_FALSE(scene.empty()) << error;
    auto file = dir_.path() / "saved.json";
    // Saved with the current content version, not the "test" of levelLaunch: the scene's name
    // comes from a hash of the file's whole text, so the two names compared next agree only if the
    // texts do.
    ASSERT_TRUE(writeLevelFile(file, doc, ContentVersion::current(), error)) << error;
    EXPECT_EQ(prepareCustomLevel(session().engine(), file, error), scene)
        << "the test ride's best score and replays are the saved level's";
    EXPECT_TRUE(session().engine().loadSceneNow(scene)) << lastLogLine();

    LevelDocument bad = doc;
    bad.pieces.clear();
    EXPECT_EQ(prepareLevelDocument(session().engine(), bad, error), "");
    EXPECT_NE(error.find("one launch bridge"), std::string::npos) << error;
}

TEST_F(CustomLevelTest, EveryKindBuildsIntoTheShellScene) {
    // One piece of every kind, each at its default settings and at its scale limits: the
    // built scene loads with no error.
    LevelDocument doc = newLevelDocument();
    float x = 30;
    for (const PieceKind& kind : pieceKinds()) {
        // A new level has its bridge already and may have only one.
        if (kind.kind == "bridge") continue;
        doc.pieces.push_back({kind.kind, x, -40, 10, kind.maxScale, {}});
        x += 45;
    }
    doc.record.goalKind = "enemies";
    doc.record.goalTarget = 1;
    doc.record.steps = {{"enemies", 1}, {"distance", 50}, {"flag", 0}};
    ASSERT_EQ(levelProblem(doc), "");
    makeSession(launchOptions(""));
    Resources& resources = session().engine().resources();
    Json scene;
    std::string error;
    ASSERT_TRUE(buildLevelScene(resources, doc, "0000", scene, error)) << error;
    // The built scene is only in memory until it is provided under its name, so this has to come
    // before the load. "0000" is no real hash; the name just has to be the same in both places.
    resources.provide("scenes/" + customLevelScene("0000"), scene);
    EXPECT_TRUE(session().engine().loadSceneNow(customLevelScene("0000"))) << lastLogLine();
    // Half a second of frames, so that problems raised while the pieces run are listed too, not
    // just those of the load.
    session().run(30, false);
    EXPECT_EQ(RunProblems::list(), std::vector<std::string>{});
}

} // namespace
} // namespace wr
