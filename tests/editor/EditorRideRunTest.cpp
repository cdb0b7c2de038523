// A level made in the editor from start to end with an input script, as a player would: a
// ramp, a wall, three crates and a bomb, a distance goal, a test ride, a save; then the saved
// file played headless as `wreckride FILE.json` plays it, to the end of the run, hitting the
// crates and the bomb.
#include "app/App.h"
#include "editor/EditorSession.h"
#include "editor/LevelFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace wr {
namespace {

/// An input script written a step at a time, a tenth of a second apart.
class Steps {
  public:
    Steps& add(const std::string& event, int times = 1) {
        for (int i = 0; i < times; ++i) {
            t_ += 0.1;
            std::ostringstream line;
            line << t_ << " " << event << "\n";
            text_ += line.str();
        }
        return *this;
    }
    Steps& wait(double seconds) {
        t_ += seconds;
        return *this;
    }
    /// Places `kind` at the middle of the view and moves it by grid steps of 0.5 m.
    Steps& place(const std::string& kind, int right, int up) {
        add("click Canvas/Palette/Buttons/" + kind);
        add(right < 0 ? "key Left" : "key Right", std::abs(right));
        return add(up < 0 ? "key Down" : "key Up", std::abs(up));
    }
    const std::string& text() const { return text_; }
    long frames() const { return static_cast<long>(t_ * 60) + 10; }

  private:
    double t_ = 0;
    std::string text_;
};

struct Launch {
    int status = -1;
    nlohmann::json report;
};

Launch launch(const test::TempDir& dir, std::vector<std::string> args) {
    std::string reportPath = (dir / "report.json").string();
    args.insert(args.begin(), "wreckride");
    args.insert(args.end(), {"--headless", "--mute", "--ads", "none", "--seed", "7", "--data-dir",
                             (dir / "data").string(), "--report", reportPath});
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    Launch l;
    l.status = runApp(static_cast<int>(argv.size()), argv.data());
    std::ifstream in(reportPath);
    if (in) l.report = nlohmann::json::parse(in, nullptr, false);
    return l;
}

TEST(EditorRideRun, ALevelMadeWithTheEditorPlaysToItsEndHittingItsCratesAndBomb) {
    test::TempDir dir;
    Steps edit;
    // The view opens at (12, 2): the crates and the bomb on the run-up to the bridge, standing
    // on the plateau (y = 0).
    edit.place("crate", -16, -3).place("crate", -14, -3).place("crate", -12, -3);
    edit.place("bomb", -9, -3);
    // Out in the valley (its floor at y = -50): a landing ramp and a wall, the view panned
    // there first (a pan is a quarter of the view's height, 3 m).
    edit.add("key S", 17).add("key D", 10).place("slope", 0, 0);
    edit.add("key D", 6).place("wall", 0, -2);
    // The goal: another kind and back to distance (100 m), then down to 60 m.
    edit.add("click Canvas/Properties/goal/Plus").add("click Canvas/Properties/goal/Minus");
    edit.add("click Canvas/Properties/target/Minus", 4);
    // A test ride with the gas held, back with the ride key, then the save.
    edit.add(std::string("key ") + EditorSession::kRideKey).wait(1).add("press gas").wait(3);
    edit.add("release gas").add(std::string("key ") + EditorSession::kRideKey).wait(1);
    edit.add("press Left Ctrl").add("key S").add("release Left Ctrl").wait(0.5);
    Launch made = launch(dir, {"--edit", "--input", dir.write("edit.txt", edit.text()).string(),
                               "--frames", std::to_string(edit.frames())});
    ASSERT_EQ(made.status, 0) << made.report.dump(1);
    ASSERT_EQ(made.report["scene"], "Editor");
    const nlohmann::json& editor = made.report["editor"];
    EXPECT_EQ(editor["modified"], false) << editor["status"];
    EXPECT_EQ(editor["rides"], 1);
    EXPECT_EQ(editor["riding"], false) << "back from the ride";
    EXPECT_EQ(
        editor["pieces"],
        nlohmann::json({{"bridge", 1}, {"crate", 3}, {"bomb", 1}, {"slope", 1}, {"wall", 1}}));

    std::filesystem::path file = levelsFolder(dir / "data") / "my-level.json";
    LevelDocument doc;
    LevelFileInfo info;
    std::string error;
    ASSERT_TRUE(readLevelFile(file, doc, info, error)) << error;
    EXPECT_EQ(doc.record.goalKind, "distance");
    EXPECT_EQ(doc.record.goalTarget, 60);

    Launch played = launch(dir, {file.string(), "--until-end", "--input",
                                 dir.write("gas.txt", "0.5 press gas\n").string()});
    ASSERT_EQ(played.status, 0) << played.report.dump(1);
    EXPECT_EQ(played.report["state"], "after_gameplay") << "the run played to its end";
    const nlohmann::json& pieces = played.report["custom_level"]["pieces"];
    EXPECT_EQ(pieces["crate"]["placed"], 3);
    EXPECT_EQ(pieces["crate"]["hit"], 3) << pieces.dump();
    EXPECT_EQ(pieces["bomb"]["hit"], 1) << pieces.dump();
}

} // namespace
} // namespace wr
