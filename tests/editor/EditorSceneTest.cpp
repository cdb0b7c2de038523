// The level editor played through the game's own loop, headless, with input scripts as a
// player would drive it: placing and changing pieces, saving into the data folder's levels/,
// the fault of a level that cannot be saved, leaving with unsaved changes, and the test ride.
#include "app/App.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "editor/LevelFile.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UiSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace wr {
namespace {

constexpr const char* kPalette = "Canvas/Palette/Buttons/";

/// An input script written a step at a time, a tenth of a second apart.
class Script {
  public:
    // The clock moves before the line is written: the first step is at 0.1 s, and at 60 frames a
    // second steps lie six frames apart, so no two fall in one frame.
    Script& add(const std::string& event) {
        t_ += 0.1;
        std::ostringstream line;
        line << t_ << " " << event << "\n";
        text_ += line.str();
        return *this;
    }
    Script& key(const std::string& k, int times = 1) {
        for (int i = 0; i < times; ++i)
            add("key " + k);
        return *this;
    }
    Script& click(const std::string& path) { return add("click " + path); }
    Script& ctrl(const std::string& k) {
        // The modifier goes down and up as steps of its own around the key, so it is held when the
        // key arrives.
        add("press Left Ctrl");
        add("key " + k);
        return add("release Left Ctrl");
    }
    /// Places a piece of `kind` (at the middle of the view, (12, 2)) and moves it by grid
    /// steps of 0.5 m.
    Script& place(const std::string& kind, int right, int up) {
        click(kPalette + kind);
        // The arrow keys act on the piece just placed, which is left selected. place("crate", -16,
        // -3) is 16 times Left and 3 times Down: from (12, 2) the crate goes 8 m left and 1.5 m
        // down to (4, 0.5). An offset of 0 adds no step.
        key(right < 0 ? "Left" : "Right", std::abs(right));
        return key(up < 0 ? "Down" : "Up", std::abs(up));
    }
    /// A pause of `seconds` before the next step.
    Script& wait(double seconds) {
        t_ += seconds;
        return *this;
    }
    const std::string& text() const { return text_; }
    /// Frames from the start that play every step so far.
    long frames() const { return static_cast<long>(t_ * 60) + 3; }

  private:
    double t_ = 0;
    std::string text_;
};

// The whole script is in a file before the session starts, so a test cannot add steps once it
// runs. It takes frame counts from the script instead, runs up to them and looks at the editor in
// between. The folder is new for each test, so levels/ starts out empty.
class EditorScene : public ::testing::Test {
  protected:
    /// A headless session in the editor on a new level, driven by `script`.
    std::unique_ptr<GameSession> openEditor(const Script& script) {
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "Editor";
        o.dataDir = (dir_.path() / "data").string();
        o.inputScript = dir_.write("editor.txt", script.text()).string();
        auto s = std::make_unique<GameSession>(o);
        EXPECT_TRUE(s->start());
        return s;
    }
    std::filesystem::path levels() const { return levelsFolder(dir_.path() / "data"); }
    static std::string statusLine(GameSession& s) {
        GameObject* o = s.engine().find("Canvas/Status/Text");
        return o ? o->getComponent<UIText>()->text : "";
    }
    // A reference into the open session: it follows later edits, so a snapshot needs a copy, and
    // it belongs to a session that ends when the editor is left.
    static EditorState& editing() { return EditorSession::current().state; }

    test::TempDir dir_;
};

// Kinds with no piece have no entry, so comparing the whole map also catches a piece too many.
std::map<std::string, int> kindCounts(const LevelDocument& doc) {
    std::map<std::string, int> out;
    for (const LevelPiece& p : doc.pieces)
        ++out[p.kind];
    return out;
}

TEST_F(EditorScene, PiecesPlacedWithTheKeysAreSavedIntoTheLevelsFolder) {
    Script script;
    // The wall goes four steps right, 12 + 4 * 0.5 = 14, then Q turns it by 15 degrees and X takes
    // it from scale 1 to 1.25. These keys have to come before the next place, which moves the
    // selection on to the bomb.
    script.place("crate", -16, -3).place("wall", 4, 0).key("Q").key("X");
    // setting0 is the first setting row of the selected piece, here the fuse. One press adds a
    // twentieth of its range, 9.5 / 20 = 0.475, to the default of 3.
    script.place("bomb-timed", 2, -3).click("Canvas/Properties/setting0/Plus");
    script.click("Canvas/Properties/target/Minus").ctrl("S");
    auto s = openEditor(script);
    s->run(script.frames(), false);
    ASSERT_EQ(s->engine().activeScene().name(), "Editor");
    EXPECT_FALSE(editing().modified()) << statusLine(*s);

    LevelDocument saved;
    LevelFileInfo info;
    std::string error;
    ASSERT_TRUE(readLevelFile(levels() / "my-level.json", saved, info, error)) << error;
    EXPECT_EQ(saved, editing().document());
    EXPECT_EQ(kindCounts(saved), (std::map<std::string, int>{
                                     {"bridge", 1}, {"crate", 1}, {"wall", 1}, {"bomb-timed", 1}}));
    const LevelPiece& crate = saved.pieces[1];
    EXPECT_EQ(crate.x, 4);
    EXPECT_EQ(crate.y, 0.5f);
    const LevelPiece& wall = saved.pieces[2];
    EXPECT_EQ(wall.x, 14);
    EXPECT_EQ(wall.angle, 15);
    EXPECT_EQ(wall.scale, 1.25f);
    EXPECT_NEAR(saved.pieces[3].settings.at("fuse"), 3 + 9.5 / 20, 1e-9);
    EXPECT_EQ(saved.record.goalTarget, 90);
}

TEST_F(EditorScene, UndoAndRedoWithTheKeysWalkTheLevelBackAndForth) {
    Script script;
    script.place("crate", 0, 0).key("Right", 4).key("E").key("Delete");
    script.ctrl("Z").ctrl("Z").ctrl("Z").ctrl("Y");
    auto s = openEditor(script);
    s->run(script.frames(), false);
    ASSERT_EQ(editing().document().pieces.size(), 2u);
    const LevelPiece& crate = editing().document().pieces[1];
    // The delete, the turn and the last move undone, then the move done again.
    EXPECT_EQ(crate.x, 14);
    EXPECT_EQ(crate.angle, 0);
    // Placing, four moves, the turn and the delete are seven edits, one for each key press. Three
    // undos leave four and the redo makes five.
    EXPECT_EQ(editing().history().undoCount(), 5u);
}

TEST_F(EditorScene, ALevelThatCannotBeSavedNamesThePieceAndTheField) {
    Script script;
    // The crate goes past the start's end of the world: 150 steps of 0.5 m left of x = 12.
    script.place("crate", -150, 0).ctrl("S");
    // The moves themselves go through, to x = 12 - 75 = -63, and it is the save that objects.
    auto s = openEditor(script);
    s->run(script.frames(), false);
    std::string line = statusLine(*s);
    EXPECT_NE(line.find("pieces[1]"), std::string::npos) << line;
    EXPECT_NE(line.find("crate"), std::string::npos) << line;
    EXPECT_NE(line.find("x"), std::string::npos) << line;
    EXPECT_TRUE(editing().modified());
    EXPECT_FALSE(std::filesystem::exists(levels() / "my-level.json"));
}

TEST_F(EditorScene, LeavingWithUnsavedChangesAsksFirst) {
    Script script;
    script.place("bomb", 0, 0).key("Escape");
    // These counts run from the start of the script while run() takes frames from now, hence the
    // differences passed below. frames() reaches 3 frames past the last step, and the next one
    // comes 0.5 + 0.1 s after it, 36 frames on, so each stretch stops short of the step that
    // follows.
    long asked = script.frames();
    script.wait(0.5).click("Canvas/LeavePn/Card/Stay");
    long stayed = script.frames();
    script.wait(0.5).key("Escape").click("Canvas/LeavePn/Card/Save");
    long left = script.frames() + 5; // the menu loads at the end of the frame

    auto s = openEditor(script);
    auto* editor = s->engine().findObjectOfType<LevelEditor>();
    ASSERT_NE(editor, nullptr);
    GameObject* dialog = editor->leaveDialog.get();
    ASSERT_NE(dialog, nullptr);
    s->run(asked, false);
    EXPECT_EQ(s->engine().activeScene().name(), "Editor") << "asked, not left";
    EXPECT_TRUE(dialog->activeSelf());
    s->run(stayed - asked, false);
    EXPECT_EQ(s->engine().activeScene().name(), "Editor");
    EXPECT_FALSE(dialog->activeSelf()) << "STAY closes the question";
    EXPECT_TRUE(editing().modified());
    s->run(left - stayed, false);
    EXPECT_EQ(s->engine().activeScene().name(), "MainGamePlay") << statusLine(*s);
    // With the session gone, the level is checked from the saved file and no longer through
    // editing().
    EXPECT_EQ(EditorSession::ifOpen(), nullptr) << "the editor's session ends with it";
    LevelDocument saved;
    LevelFileInfo info;
    std::string error;
    ASSERT_TRUE(readLevelFile(levels() / "my-level.json", saved, info, error)) << error;
    EXPECT_EQ(kindCounts(saved)["bomb"], 1);
}

TEST_F(EditorScene, ClosingTheWindowWithUnsavedChangesAsksAndSavesBeforeTheAppEnds) {
    Script script;
    script.place("crate", 0, 0);
    auto s = openEditor(script);
    s->run(script.frames(), false);
    auto* editor = s->engine().findObjectOfType<LevelEditor>();
    ASSERT_NE(editor, nullptr);
    s->engine().requestQuit(); // the window's close button
    EXPECT_FALSE(s->engine().quitRequested()) << "asked first";
    EXPECT_TRUE(editor->leaveDialog->activeSelf());
    // The dialog's methods are called directly with no frame run in between, so each has to take
    // effect at once. Stay drops the quit that was waiting, and the next request asks again.
    editor->Stay();
    EXPECT_FALSE(s->engine().quitRequested());
    s->engine().requestQuit();
    // Here the save goes on to the quit that was asked for; after Escape, the dialog's Save leads
    // to the menu.
    editor->SaveAndLeave();
    EXPECT_TRUE(s->engine().quitRequested()) << "saved, then the app ends";
    LevelDocument saved;
    LevelFileInfo info;
    std::string error;
    ASSERT_TRUE(readLevelFile(levels() / "my-level.json", saved, info, error)) << error;
    EXPECT_EQ(kindCounts(saved)["crate"], 1);
}

TEST_F(EditorScene, LeavingWithNothingChangedGoesStraightToTheMenu) {
    Script script;
    // The undo returns to the document as opened, which counts as unchanged even though the bomb
    // could be redone, so Escape has nothing to ask.
    script.place("bomb", 0, 0).ctrl("Z").key("Escape");
    auto s = openEditor(script);
    s->run(script.frames() + 5, false);
    EXPECT_EQ(s->engine().activeScene().name(), "MainGamePlay");
    EXPECT_FALSE(std::filesystem::exists(levels() / "my-level.json"));
}

TEST_F(EditorScene, TheNameFieldRenamesTheLevelAsOneUndoableEdit) {
    Script script;
    // Eight Backspaces clear "My level", which is eight characters long. The clearing and the
    // typing count as one edit, so a single Ctrl+Z brings the whole old name back.
    script.click("Canvas/Top/Name").key("Backspace", 8).add("type Cliff Drop").key("Return");
    long renamed = script.frames();
    script.wait(0.2).ctrl("Z");
    auto s = openEditor(script);
    s->run(renamed, false);
    EXPECT_EQ(editing().document().record.name, "Cliff Drop");
    EXPECT_EQ(LevelEditor::saveFileName(editing()), "cliff-drop.json");
    s->run(script.frames() - renamed, false);
    EXPECT_EQ(editing().document().record.name, "My level");
}

TEST_F(EditorScene, ARideLeavesTheEditorAsItWasAndTheRideKeyComesBack) {
    Script script;
    script.place("crate", -4, 0).place("bomb", 4, 0).key("Tab").key("W");
    script.ctrl("Z");
    long edited = script.frames();
    // The script has only the way back; the test starts the ride itself after `edited`. The key
    // comes 1.1 s after the last edit, 66 frames, so the 30 frames of ride looked at first end
    // well before it.
    script.wait(1).key(EditorSession::kRideKey);
    long back = script.frames() + 5;
    auto s = openEditor(script);
    s->run(edited, false);
    // A copy, as editing() refers to the live state. The undo took back one step of the bomb's
    // move and not the bomb, so there are three pieces and something to redo.
    EditorState before = editing();
    ASSERT_EQ(before.document().pieces.size(), 3u);
    ASSERT_TRUE(before.history().canRedo());
    // A ride in a shipped level stands in for the level's own scene.
    EditorSession::current().startRide("LV0");
    s->run(30, false);
    ASSERT_EQ(s->engine().activeScene().name(), "LV0");
    EXPECT_TRUE(EditorSession::current().riding());
    s->run(back - edited - 30, false);
    ASSERT_EQ(s->engine().activeScene().name(), "Editor");
    EditorState after = editing();
    // The status text may differ after a ride, so it is made equal and the comparison covers the
    // rest of the state.
    after.status = before.status;
    EXPECT_EQ(after, before) << "document, history, selection and camera as they were";
    EXPECT_FALSE(EditorSession::current().riding());
}

TEST_F(EditorScene, EveryButtonFitsOnTheScreenWithoutCoveringAnother) {
    Script script;
    script.place("bomb-timed", 0, 0); // the piece's rows show too
    const std::pair<int, int> sizes[] = {{1280, 720}, {800, 600}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto s = openEditor(script);
        RenderSystem::current()->setOffscreenSize(w, h);
        s->run(script.frames(), false);
        s->engine().system<UiSystem>()->setScreenSize({float(w), float(h)});
        s->engine().system<UiSystem>()->layoutAll();
        std::vector<std::pair<std::string, ClipRect>> buttons;
        for (UIButton* b : s->engine().findObjectsOfType<UIButton>())
            if (auto* rt = b->gameObject().getComponent<RectTransform>())
                buttons.emplace_back(b->gameObject().path(), rt->screenRect());
        // Guards the loops below, which would pass on an empty list.
        ASSERT_GT(buttons.size(), 30u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            auto& [path, r] = buttons[i];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h)
                << path << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const ClipRect& o = buttons[j].second;
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis. Touching edges pass: a button 40 wide at x = 0 and one at x = 40 do
                // not overlap.
                bool apart =
                    r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
                EXPECT_TRUE(apart) << path << " covers " << buttons[j].first;
            }
        }
    }
}

// One launch with --edit: what stands at the path beforehand, and the exit status and level name
// expected. For a refused file the name is not looked at.
struct EditLaunch {
    const char* name;
    std::string fileText; ///< "" : no file there
    int status;
    std::string levelName; ///< what the editor opens on
};

TEST(EditorCommandLine, EditOpensAFileANewNameOrRefusesABrokenFile) {
    // Named differently from canyon.json, so the cases tell a name read from the file's record
    // from one taken from the file's own name.
    LevelDocument doc = newLevelDocument();
    doc.record.name = "Shared";
    doc.pieces.push_back({"crate", 20, 0.5f, 0, 1, {}});
    const EditLaunch cases[] = {
        {"a level file", levelFileText(doc, "0123456789abcdef"), 0, "Shared"},
        {"a file not made yet", "", 0, "canyon"},
        {"a broken file", "{\"format\": 1, \"pieces\": 7}", 1, ""},
    };
    for (const EditLaunch& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        std::filesystem::path file = dir / "canyon.json";
        // Empty text leaves the path without a file, which the editor opens as a new level;
        // writing an empty file here would test something else.
        if (!c.fileText.empty()) dir.write("canyon.json", c.fileText);
        std::vector<std::string> args = {"wreckride",  "--headless",
                                         "--frames",   "3",
                                         "--edit",     file.string(),
                                         "--data-dir", (dir / "data").string(),
                                         "--report",   (dir / "report.json").string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        EXPECT_EQ(runApp(static_cast<int>(argv.size()), argv.data()), c.status);
        if (c.status != 0) continue; // the message names the file and field (the reader's tests)
        std::ifstream in(dir / "report.json");
        nlohmann::json report = nlohmann::json::parse(in);
        EXPECT_EQ(report["scene"], "Editor");
        EXPECT_EQ(report["editor"]["level"], c.levelName);
        EXPECT_EQ(report["editor"]["file"], file.string());
        EXPECT_EQ(report["editor"]["modified"], false);
    }
}

} // namespace
} // namespace wr
