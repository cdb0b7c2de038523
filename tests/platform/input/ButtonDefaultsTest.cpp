// The game's buttons and their default keys and pad buttons come from the project file; a
// missing or broken file is a loud error line, never a silent fallback.
#include "platform/input/ButtonDefaults.h"
#include "platform/runtime/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

using Names = std::vector<std::string>;

// The expected bindings are written out literally, so an edit to the project file's buttons needs
// the same edit here. The names list follows byte order, which puts capitals first: "Skill" comes
// before "brake".
TEST(ButtonDefaults, TheProjectFileGivesTheGamesButtonsKeysAndPads) {
    const ButtonDefaults& d = projectButtonDefaults();
    // The whole map is compared, so an extra button or a changed order of keys within one button
    // fails too. The pad side below is checked for four buttons only.
    EXPECT_EQ(d.keys, (InputBindings::Map{{"Direc", {"Up", "W"}},
                                          {"Ghost", {"G"}},
                                          {"Reset", {"R"}},
                                          {"Skill", {"E", "Left Shift"}},
                                          {"brake", {"Space"}},
                                          {"gas", {"Right", "D"}}}));
    EXPECT_EQ(d.pad.at("gas"), (Names{"a", "righttrigger"}));
    EXPECT_EQ(d.pad.at("brake"), (Names{"x"}));
    EXPECT_EQ(d.pad.at("Skill"), (Names{"b", "rightshoulder"}));
    EXPECT_EQ(d.pad.at("Ghost"), (Names{"leftstick"}));
    EXPECT_EQ(d.namesList(), "Direc, Ghost, Reset, Skill, brake, gas");
}

struct BrokenCase {
    const char* name;
    const char* text; // nullptr: no file
    const char* errorLine;
    // One bad field costs only itself: with "F13" in the list "Right" stays bound, and a missing
    // pad list still leaves the key "D".
    InputBindings::Map keys; // what is left
};

TEST(ButtonDefaults, AMissingOrBrokenFileIsAnErrorNamingFileAndField) {
    const std::vector<BrokenCase> cases = {
        {"missing", nullptr, "InputSettings.json: missing project file", {}},
        {"not JSON", "{\"buttons\": ", "InputSettings.json: not a valid JSON object", {}},
        {"no buttons", R"({"keys": {}})", "InputSettings.json: buttons: expected an object", {}},
        {"button not an object",
         R"({"buttons": {"gas": ["Right"], "Reset": {"keys": ["R"], "pad": []}}})",
         "buttons.gas: expected",
         {{"Reset", {"R"}}}},
        {"unknown key left out",
         R"({"buttons": {"gas": {"keys": ["Right", "F13"], "pad": ["a"]}}})",
         "buttons.gas.keys: \"F13\" cannot be bound",
         {{"gas", {"Right"}}}},
        {"no pad list",
         R"({"buttons": {"gas": {"keys": ["D"]}}})",
         "buttons.gas.pad: expected a list",
         {{"gas", {"D"}}}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        auto file = dir.path() / "InputSettings.json";
        // With a null text nothing is written, so the loader gets a path in an empty folder.
        if (c.text) dir.write("InputSettings.json", c.text);
        // Cleared before each load, or a line logged by an earlier case could satisfy the checks
        // below.
        LogCapture::clear();
        ButtonDefaults d = loadButtonDefaults(file);
        EXPECT_TRUE(LogCapture::contains(c.errorLine)) << c.name;
        EXPECT_TRUE(LogCapture::contains(file.string())) << c.name << ": the line names the file";
        EXPECT_EQ(d.keys, c.keys) << c.name;
    }
}

} // namespace
} // namespace wr
