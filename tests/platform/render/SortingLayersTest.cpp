// The sorting layers come from the project file, back to front; a missing or broken file is a
// loud error line and everything draws on "Default".
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

using Names = std::vector<std::string>;

TEST(SortingLayers, TheProjectFileGivesTheGamesLayersBackToFront) {
    EXPECT_EQ(SortingLayers::names(), (Names{"Background", "Midground", "Default", "Player",
                                             "Foreground", "Effects", "UI"}));
    // An empty name counts as the default layer, while an unknown one gives -1 and leaves the
    // fallback to the caller.
    EXPECT_EQ(SortingLayers::indexOf(""), SortingLayers::indexOf("Default"));
    EXPECT_EQ(SortingLayers::indexOf("Nowhere"), -1);
}

TEST(SortingLayers, AMissingOrBrokenFileIsAnErrorAndLeavesOnlyDefault) {
    // Each case pairs the file's text with the error expected for it; a null text means no file is
    // written. The misspelt key "layer" is reported as a missing "layers" list.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {nullptr, "SortingLayers.json: missing project file"},
        {"[1, 2]", "SortingLayers.json: not a valid JSON object"},
        {R"({"layer": ["Default"]})", "layers: expected a list of layer names"},
        {R"({"layers": ["Default", 3]})", "layers: 3 is no name or comes twice"},
        {R"({"layers": ["Default", "UI", "UI"]})", "layers: \"UI\" is no name or comes twice"},
        {R"({"layers": ["Back", "UI"]})", "layers: no \"Default\" layer"},
    };
    for (const auto& [text, errorLine] : cases) {
        // A new directory for each case keeps the file of one case from being found by the next.
        test::TempDir dir;
        auto file = dir.path() / "SortingLayers.json";
        if (text) dir.write("SortingLayers.json", text);
        // Without this, an error logged by an earlier case could satisfy the checks below.
        LogCapture::clear();
        EXPECT_EQ(SortingLayers::load(file), Names{"Default"}) << errorLine;
        EXPECT_TRUE(LogCapture::contains(errorLine)) << errorLine;
        // The log must also give the full path, so the reader knows which file to mend.
        EXPECT_TRUE(LogCapture::contains(file.string())) << errorLine;
    }
    test::TempDir dir;
    // "Default" need not come first: a valid list comes back in file order.
    auto good = dir.write("SortingLayers.json", R"({"layers": ["Back", "Default", "Front"]})");
    EXPECT_EQ(SortingLayers::load(good), (Names{"Back", "Default", "Front"}));
}

} // namespace
} // namespace wr
