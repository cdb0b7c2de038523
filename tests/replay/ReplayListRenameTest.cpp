// Renaming from the start scene's replays list, as a player does it with a script's clicks,
// typing and keys: a good name renames the file on disk, a refused one keeps the old file and
// says why in the row, Escape cancels only the edit, and the keyboard menu reaches RENAME. PLAY
// on a replay that is not of a level says why in its row.
#include "app/App.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UITextField.h"
#include "replay/ContentVersion.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayViewer.h"
#include "replay/UIReplayList.h"
#include "support/TempDir.h"
#include "ui/nav/UIMenuNavigator.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Runs the start scene headless with two saved replays and drives the rename field through an
// input script of timed clicks, typing and keys. start() writes the files and the script and opens
// the session; until() then advances to a moment between two script steps, where the test compares
// the disk, the row's note and the field being edited. The times in a script and those passed to
// until() belong together and must be changed together. The other tests ask the library for its
// refusal reasons, press PLAY, or steer the menu navigator directly.
constexpr const char* kRows = "Canvas/Replays/List/Card/Rows/";
constexpr const char* kNewer = "LV0-20261224-180012";
constexpr const char* kOlder = "LV0-20261224-180011";

// n has to be a single digit, as it becomes the last digit of the seconds. A higher n gives a
// newer run, and the list shows the newest first.
Replay run(int n) {
    Replay r;
    r.gameVersion = WR_VERSION;
    r.contentVersion = ContentVersion::current();
    r.level = "LV0";
    r.vehicle = "Car";
    r.date = "2026-12-24 18:00:1" + std::to_string(n);
    r.frameTimes = {1.0 / 60};
    r.result = {100 * n, 10, 0.5f, n};
    return r;
}

// Tests call start() themselves, not a SetUp(), so that each can pass its own script and put
// further files in the folder beforehand.
class ReplayListRenameTest : public ::testing::Test {
  protected:
    void start(const std::string& script) {
        auto data = dir_.path() / "data";
        std::filesystem::create_directories(data / ReplayLibrary::kFolder);
        for (int n : {1, 2}) {
            // The stems end in 11 and 12, matching the seconds run() puts in the dates, so kNewer
            // is shown in Row0 and kOlder in Row1.
            std::string error, stem = n == 1 ? kOlder : kNewer;
            auto file = data / ReplayLibrary::kFolder / (stem + ReplayFile::kExtension);
            ASSERT_TRUE(ReplayFile::save(run(n), file, error)) << error;
        }
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "MainGamePlay";
        o.dataDir = data.string();
        if (!script.empty()) o.inputScript = dir_.write("rename.txt", script).string();
        session_ = std::make_unique<GameSession>(o);
        ASSERT_TRUE(session_->start());
    }
    /// Runs frames until game time `seconds`.
    void until(double seconds) {
        // The cap on frames ends the loop even if game time does not advance.
        for (int i = 0; i < 6000 && session_->engine().time().time < seconds; ++i)
            session_->engine().frame();
    }
    bool onDisk(const std::string& stem) const {
        return std::filesystem::exists(dir_.path() / "data" / "replays" /
                                       (stem + ReplayFile::kExtension));
    }
    // A missing note gives a text of its own, so that it cannot be mistaken for a note that is
    // empty.
    std::string note(int row) {
        GameObject* o = session_->engine().find(kRows + ("Row" + std::to_string(row)) + "/Note");
        return o ? o->getComponent<UIText>()->text : "<no note>";
    }
    bool listOpen() {
        GameObject* o = session_->engine().find("Canvas/Replays/List");
        return o && o->activeInHierarchy();
    }

    // Declared before the session, so it is destroyed after it and the session closes while its
    // folder object still exists.
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
};

TEST_F(ReplayListRenameTest, RenamesOnDiskAndRefusesBadNamesKeepingTheOldFile) {
    std::string rows = kRows;
    // In Row0, End puts the caret behind the name, "/x" makes it a refused one, and two Backspaces
    // take that off again before "-best" is accepted. In Row1 two Backspaces remove the final 11
    // and "12-best" is typed, which gives exactly the name Row0 has just received.
    start("0.5 click Canvas/ReplaysButton\n"
          "1.0 click " +
          rows +
          "Row0/Rename\n"
          "1.05 key End\n1.1 type /x\n1.2 key Return\n"
          "1.4 key Backspace\n1.4 key Backspace\n1.5 type -best\n1.6 key Return\n"
          "2.0 click " +
          rows +
          "Row1/Rename\n"
          "2.05 key End\n2.1 key Backspace\n2.1 key Backspace\n2.2 type 12-best\n2.3 key Return\n"
          "2.5 key Escape\n"
          "3.0 key Escape\n");
    until(1.3);
    EXPECT_TRUE(onDisk(kNewer)) << "a refused name keeps the old file";
    EXPECT_EQ(note(0), "not renamed: a name cannot hold / or \\");
    ASSERT_NE(UITextField::editingField(), nullptr) << "the field stays open to mend the name";
    // The refused text stays as typed; the two Backspaces at 1.4 seconds count on that.
    EXPECT_EQ(UITextField::editingField()->editedText(), std::string(kNewer) + "/x");

    until(1.8);
    EXPECT_FALSE(onDisk(kNewer));
    EXPECT_TRUE(onDisk(std::string(kNewer) + "-best"));
    EXPECT_EQ(note(0), std::string(kNewer) + "-best" + ReplayFile::kExtension)
        << "the list shows the new name";
    EXPECT_EQ(UITextField::editingField(), nullptr);

    until(2.4);
    EXPECT_TRUE(onDisk(kOlder)) << "a taken name is refused";
    EXPECT_TRUE(onDisk(std::string(kNewer) + "-best"));
    // The note quotes the name without its extension, as it was typed.
    EXPECT_EQ(note(1),
              "not renamed: \"" + std::string(kNewer) + "-best\" is taken: choose another name");

    until(2.7);
    EXPECT_EQ(UITextField::editingField(), nullptr);
    EXPECT_TRUE(listOpen()) << "Escape while renaming cancels the edit only";
    // Cancelling also clears the refusal: the note shows the file name again.
    EXPECT_EQ(note(1), std::string(kOlder) + ReplayFile::kExtension);
    until(3.2);
    EXPECT_FALSE(listOpen()) << "the next Escape backs out of the list";
}

TEST_F(ReplayListRenameTest, RenameStartsWithTheOldNameSelectedSoTypingReplacesIt) {
    std::string rows = kRows;
    start("0.5 click Canvas/ReplaysButton\n1.0 click " + rows +
          "Row0/Rename\n1.2 type fresh\n1.3 key Return\n");
    // Stops after the click at 1.0 and before the typing at 1.2, while the old name is still in
    // the field.
    until(1.1);
    ASSERT_NE(UITextField::editingField(), nullptr);
    EXPECT_EQ(UITextField::editingField()->editedText(), kNewer);
    EXPECT_EQ(session_->engine()
                  .find(kRows + std::string("Row0/Name/Text"))
                  ->getComponent<UIText>()
                  ->text,
              kNewer)
        << "the whole name shows selected, with no caret inside it";
    until(1.5);
    EXPECT_FALSE(onDisk(kNewer));
    EXPECT_TRUE(onDisk("fresh"));
}

TEST_F(ReplayListRenameTest, NamesTheLibraryWouldRefuseAreExplained) {
    // No script is needed: the session is started for its library and the two files, which the
    // "taken" cases rely on.
    start("");
    std::string f = std::string(kOlder) + ReplayFile::kExtension;
    struct Case {
        std::string name, problem;
    };
    // An extension alone counts as no name, and one at the end of a good name is accepted. The
    // long name has 41 characters, one over the limit. The file's own present name is not a clash
    // with itself, so kOlder gives no problem.
    const Case cases[] = {
        {"", "type a name first"},
        {ReplayFile::kExtension, "type a name first"},
        {"a\\b", "a name cannot hold / or \\"},
        {std::string(ReplayLibrary::kMaxName + 1, 'x'), "too long: at most 40 characters"},
        {".hidden", "a name cannot start with '.'"},
        {"my best", "use letters, digits, '-', '_' and '.' only"},
        {kNewer, "\"" + std::string(kNewer) + "\" is taken: choose another name"},
        {kOlder, ""},
        {std::string("good_name-2") + ReplayFile::kExtension, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplayLibrary::current()->renameProblem(f, c.name), c.problem) << c.name;
}

TEST_F(ReplayListRenameTest, PlayOnAReplayOfTheStartSceneSaysWhyItIsNotPlayed) {
    // n = 9 gives the seconds 19, later than the 11 and 12 that start() writes.
    Replay hostile = run(9); // the newest: the first row
    hostile.level = "MainGamePlay";
    std::string error;
    auto file = dir_.path() / "data" / ReplayLibrary::kFolder / "shared.wrreplay";
    ASSERT_TRUE(ReplayFile::save(hostile, file, error)) << error;
    start("0.5 click Canvas/ReplaysButton\n0.7 click " + std::string(kRows) + "Row0/Play\n");
    until(1.0);
    EXPECT_EQ(note(0), "its level \"MainGamePlay\" is not a level of this game");
    // The scene check below would hold even if the replay had been started, since the refused
    // level is the very scene that is open. The viewer's state is what tells the two apart.
    EXPECT_FALSE(ReplayViewer::current()->active());
    EXPECT_EQ(session_->engine().activeScene().name(), "MainGamePlay");
}

TEST_F(ReplayListRenameTest, TheKeyboardMenuReachesRename) {
    start("0.5 click Canvas/ReplaysButton\n");
    until(0.7);
    auto* nav = session_->engine().find("Canvas")->getComponent<UIMenuNavigator>();
    ASSERT_NE(nav, nullptr);
    // From the list's first control (Row0's PLAY) one step left is RENAME.
    nav->move(0, 1);
    ASSERT_NE(nav->focused(), nullptr);
    EXPECT_EQ(nav->focused()->gameObject().path(), std::string(kRows) + "Row0/Play");
    nav->move(-1, 0);
    ASSERT_NE(nav->focused(), nullptr);
    EXPECT_EQ(nav->focused()->gameObject().path(), std::string(kRows) + "Row0/Rename");
    // Pressing the focused control opens the same field as a click, here with Row0's name in it.
    nav->press();
    ASSERT_NE(UITextField::editingField(), nullptr);
    EXPECT_EQ(UITextField::editingField()->editedText(), kNewer);
}

} // namespace
} // namespace wr
