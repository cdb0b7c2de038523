// Players read shop and map names, never the content keys the game stores.
#include "economy/DisplayNames.h"
#include "platform/runtime/Engine.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

TEST(DisplayNames, KeysBecomeTheNamesOfTheShippedCatalogue) {
    Engine engine;
    // Level titles count from 1, so LV0 becomes "Level 1" and LV3 "Level 4". A key that matches no
    // record or level comes back unchanged.
    struct Case {
        // A function pointer, so one table can drive all three lookups, which share this
        // signature.
        std::string (*name)(std::string_view);
        const char* key;
        const char* shown;
    } cases[] = {
        {vehicleDisplayName, "Standart", "Family Hatch"},
        {vehicleDisplayName, "MotorBike", "Dirt Bike"},
        {vehicleDisplayName, "car_standart", "Family Hatch"},
        {vehicleDisplayName, "Hovercraft", "Hovercraft"}, // a vehicle the catalogue no longer has
        {levelDisplayName, "LV0", "Training Ground"},
        {levelDisplayName, "LV3", "Frozen Slope"},
        {levelDisplayName, "LV99", "LV99"},
        {levelDisplayName, "SelectMap", "SelectMap"},
        {levelTitle, "LV0", "Level 1: Training Ground"},
        {levelTitle, "LV3", "Level 4: Frozen Slope"},
        {levelTitle, "RiderGallery", "RiderGallery"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name(c.key), c.shown) << c.key;
}

// No Engine is created here, so the lookups find no catalogue and must fall back to the key.
TEST(DisplayNames, WithoutACatalogueTheKeyIsShown) {
    EXPECT_EQ(vehicleDisplayName("MotorBike"), "MotorBike");
    EXPECT_EQ(levelDisplayName("LV0"), "LV0");
}

} // namespace
} // namespace wr
