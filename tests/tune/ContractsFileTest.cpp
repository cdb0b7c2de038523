// The level contracts file: the game's own loads, names only vehicles of the catalogue that a
// player can own by then, and a broken one is refused with its file and field named.
#include "support/TempDir.h"
#include "tune/LevelContract.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(ContractsFile, TheGamesContractsNameOwnableVehiclesOfTheCatalogue) {
    std::string error;
    auto contracts = loadContracts(std::string(WR_RESOURCES_DIR) + "/" + kContractsFile, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(contracts.size(), 15u) << "every level states its contract";
    TuneEconomy economy = TuneEconomy::fromCatalogue();
    for (const auto& c : contracts)
        for (const auto& w : c.witnesses)
            EXPECT_TRUE(economy.ownable(w.run.vehicle, c.level))
                << "LV" << c.level << " step " << w.step << ": " << w.run.vehicle;
}

TEST(ContractsFile, ABrokenFileNamesTheFieldAtFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"[]", "levels: expected a list"},
        {R"({"levels": [{"about": ""}]})", "levels[0].level: expected a map number"},
        {R"({"levels": [{"level": 2, "witnesses": [{"step": 4}]}]})",
         "levels[0].witnesses[0].step: expected a step from 0"},
        {R"({"levels": [{"level": 2, "witnesses": [{"step": 1, "style": "gaz"}]}]})",
         "levels[0].witnesses[0].style: expected the name of a tuner style"},
        {R"({"levels": [{"level": 2, "witnesses": [{"step": 1, "style": "gas"}]}]})",
         "levels[0].witnesses[0].vehicle: expected a vehicle id"},
        {R"({"levels": [{"level": 2, "witnesses": [{"step": 1, "style": "gas", "vehicle": "v",
             "seed": -1}]}]})",
         "levels[0].witnesses[0].seed: expected a whole number"},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        auto path = dir.write("contracts.json", c.text);
        std::string error;
        auto contracts = loadContracts(path.string(), error);
        EXPECT_TRUE(contracts.empty()) << c.text;
        EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace wr
