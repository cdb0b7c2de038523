// The one-line text field: editing by typed text and keys, the length limit, Enter confirming
// and Escape cancelling, and keys kept from the game while it edits, driven headless through
// an input script as a player's keyboard would.
#include "UiFixture.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/TextEdit.h"
#include "platform/ui/UITextField.h"

namespace wr::test {
namespace {

TEST(TextEdit, TypedTextAndKeysGiveTheText) {
    using O = TextEdit::Outcome;
    struct Case {
        const char* initial;
        size_t max;
        std::vector<std::string> steps; // "<Key>" is a key by SDL name, else typed text
        const char* text;
        O outcome;
    };
    // A limit of 0 means no limit; otherwise it counts characters, not bytes, so "éü€" fits in 3
    // although it takes 7 bytes in UTF-8. Backspace removes a whole character, and keys at either
    // end of the text do nothing. Control characters in typed text are dropped. Escape only
    // reports Cancelled: the text stays "namex", and putting the old one back is left to the
    // caller.
    const Case cases[] = {
        {"", 0, {"abc"}, "abc", O::Editing},
        {"run", 0, {"<Backspace>", "<Backspace>", "x"}, "rx", O::Editing},
        {"", 0, {"<Backspace>", "<Delete>", "<Left>"}, "", O::Editing},
        {"ac", 0, {"<Left>", "b", "<End>", "d", "<Home>", "<Delete>"}, "bcd", O::Editing},
        {"abc",
         0,
         {"<Left>", "<Left>", "<Backspace>", "<Right>", "<Right>", "<Right>", "!"},
         "bc!",
         O::Editing},
        {"", 5, {"abcdefgh"}, "abcde", O::Editing},
        {"abcdefgh", 5, {}, "abcde", O::Editing},
        {"", 3, {"ab", "cd", "<Backspace>", "z"}, "abz", O::Editing},
        {"", 3, {"éü€x"}, "éü€", O::Editing},
        {"né", 0, {"<Backspace>", "<Backspace>"}, "", O::Editing},
        {"a", 0, {"\t\x7f\nb"}, "ab", O::Editing},
        {"name", 0, {"-2", "<Return>"}, "name-2", O::Confirmed},
        {"name", 0, {"x", "<Keypad Enter>"}, "namex", O::Confirmed},
        {"name", 0, {"x", "<Escape>"}, "namex", O::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        TextEdit e;
        // Set before reset(), which cuts the initial text to the limit, as the case without steps
        // shows.
        e.maxLength = c.max;
        e.reset(c.initial);
        // Only keys change the outcome, so the check below sees the result of the last key
        // pressed; typed text leaves it alone.
        O outcome = O::Editing;
        for (const std::string& step : c.steps) {
            // At least one character is needed between the brackets, so "<>" would count as typed
            // text.
            if (step.size() > 2 && step.front() == '<' && step.back() == '>')
                outcome = e.key(step.substr(1, step.size() - 2));
            else
                e.type(step);
        }
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(outcome, c.outcome);
        // The caret must not stay behind the end when the text gets shorter, or the next insertion
        // would be out of range.
        EXPECT_LE(e.caret, e.text.size());
    }
}

TEST(TextEdit, ASelectedTextIsReplacedByTypingAndKeptByAnArrow) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        const char* text;
        bool stillSelected;
    };
    // An arrow with all selected only drops the selection and puts the caret at that side, without
    // a further step. So Left then Delete removes the "n", and Right then Backspace the "e". A key
    // the editor does not use, or empty typed text, must leave the selection as it was.
    const Case cases[] = {
        {"typing replaces", {"new"}, "new", false},
        {"Backspace clears", {"<Backspace>", "x"}, "x", false},
        {"Delete clears", {"<Delete>"}, "", false},
        {"End keeps it, caret at the end", {"<End>", "!"}, "name!", false},
        {"Right keeps it, caret at the end", {"<Right>", "<Backspace>"}, "nam", false},
        {"Home keeps it, caret at the start", {"<Home>", "_"}, "_name", false},
        {"Left keeps it, caret at the start", {"<Left>", "<Delete>"}, "ame", false},
        {"other keys leave the selection", {"<Tab>"}, "name", true},
        {"nothing typed", {""}, "name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextEdit e;
        e.reset("name");
        e.selectAll();
        for (const std::string& step : c.steps) {
            if (step.size() > 2 && step.front() == '<' && step.back() == '>')
                e.key(step.substr(1, step.size() - 2));
            else
                e.type(step);
        }
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.allSelected, c.stillSelected);
    }
    TextEdit empty;
    // Selecting in an empty text leaves the flag off, so allSelected implies that there is text.
    empty.selectAll();
    EXPECT_FALSE(empty.allSelected) << "nothing to select";
}

// A field on a canvas with the input system reading a script, and a recorder of what the
// game's keys saw while the field edited.
class TextFieldTest : public UiFixture {
  protected:
    // The field starts with "old" and takes 8 characters; its child label shows the text. The
    // listeners record what the field reports, so the tests can tell one submit from two.
    TextFieldTest() {
        input_ = &engine().addSystem<InputSystem>(engine(), LaunchOptions{});
        loadObjects(
            {canvas({{{"name", "Field"},
                      {"components",
                       {rect(0, 0, 400, 40),
                        {{"type", "UIImage"}},
                        {{"type", "UITextField"}, {"text", "old"}, {"maxLength", 8}}}},
                      {"children",
                       {{{"name", "Text"},
                         {"components", {rect(0, 0, 400, 40), {{"type", "UIText"}}}}}}}}})});
        field_ = &component<UITextField>("Canvas/Field");
        field_->onSubmit.addListener([this](const std::string& t) { submitted_.push_back(t); });
        field_->onCancel.addListener([this] { ++cancelled_; });
    }
    // The input state is static and outlives the fixture; without the reset, a field left editing
    // would affect the next test.
    ~TextFieldTest() override { Input::reset(); }

    /// Plays `script` for a second, noting the game keys that got through.
    void play(const std::string& script) {
        // A failed assertion here leaves only play(), so the test itself goes on to its own
        // checks. The file name given to the parser turns up in log messages.
        ASSERT_TRUE(input_->useScript(InputScript::parse(script, "typing.txt")));
        // Sixty frames make the second, so the times in a script have to lie below 1.0.
        for (int i = 0; i < 60; ++i) {
            runFrames(1);
            // Asked after each frame, because a key counts as newly down only briefly.
            for (const char* k : {"R", "F", "Escape", "Return"})
                if (Input::GetKeyDown(k)) gameKeys_.push_back(k);
        }
    }

    // Both point to objects held by the engine and its scene, not by this fixture.
    InputSystem* input_ = nullptr;
    UITextField* field_ = nullptr;
    std::vector<std::string> submitted_, gameKeys_;
    int cancelled_ = 0;
};

TEST_F(TextFieldTest, TypingThenEnterConfirmsAndTheGameSeesNoKeys) {
    // A key step and a type step are separate events, as on a real keyboard: "key R" alone writes
    // nothing. The typed pieces join to "RfF-long-name", of which the first 8 characters stay.
    play("0.1 click Canvas/Field\n"
         "0.2 key Backspace\n0.2 key Backspace\n0.2 key Backspace\n"
         "0.3 key R\n0.3 type Rf\n0.35 key F\n0.35 type F\n"
         "0.4 type -long-name\n0.5 key Return\n");
    EXPECT_EQ(field_->text, "RfF-long") << "cut to the 8 characters it takes";
    EXPECT_EQ(submitted_, std::vector<std::string>{"RfF-long"});
    EXPECT_FALSE(field_->editing());
    EXPECT_FALSE(Input::textInput()) << "the keyboard goes back to the game";
    // The message is built only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(gameKeys_.empty()) << "first key that got through: " << gameKeys_.front();
    // The label shows the plain text again, with no caret left at its end.
    EXPECT_EQ(component<UIText>("Canvas/Field/Text").text, "RfF-long");
}

TEST_F(TextFieldTest, EscapeCancelsToTheOldTextAndIsNotTheGamesEscape) {
    // The first Escape ends the edit and is used up by it. The second comes when no field is
    // editing, so the game sees it.
    play("0.1 click Canvas/Field\n0.2 type new\n0.3 key Escape\n0.6 key Escape\n");
    EXPECT_EQ(field_->text, "old");
    EXPECT_EQ(cancelled_, 1);
    EXPECT_TRUE(submitted_.empty());
    EXPECT_EQ(gameKeys_, std::vector<std::string>{"Escape"})
        << "only the Escape after the edit reaches the game";
}

TEST_F(TextFieldTest, TheCaretBlinksWhileEditing) {
    // Code can start the edit without a click, and the keyboard is taken from the game at once.
    field_->focus();
    EXPECT_TRUE(Input::textInput());
    runFrames(1);
    EXPECT_EQ(field_->shownText(), "old|");
    EXPECT_EQ(component<UIText>("Canvas/Field/Text").text, "old|");
    // Enough frames for one blink interval; the extra one makes up for the fraction the cast drops
    // and carries it past the change.
    runFrames(static_cast<int>(UITextField::kBlinkSeconds * 60) + 1);
    EXPECT_EQ(field_->shownText(), "old ") << "a space as wide as the caret keeps the text still";
    // Cancelling during the dark phase must also remove the space that stood in for the caret.
    field_->cancel();
    EXPECT_EQ(field_->shownText(), "old");
    EXPECT_FALSE(Input::textInput());
}

TEST_F(TextFieldTest, TextTypedWithNoFieldFocusedIsReported) {
    play("0.1 type lost\n");
    EXPECT_EQ(field_->text, "old");
    // The message gives the script's name and line, so a step that ran without a focused field can
    // be found.
    EXPECT_TRUE(LogCapture::contains("typing.txt:1: typed \"lost\" with no text field focused"));
}

} // namespace
} // namespace wr::test
