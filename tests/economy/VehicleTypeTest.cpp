// Vehicle kinds are content names: a record's "VType" and an achievement's "VehicleBonus" read
// as the name they give, or, for content written when the kinds were numbered, as the kind that
// number stood for. A kind only data names is sold like any other, and a store written before
// the kinds were names keeps every vehicle the player owns.
#include "economy/VehicleType.h"
#include "app/App.h"
#include "economy/Catalogue.h"
#include "economy/DisplayNames.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wr {
namespace {

TEST(VehicleKind, ReadsANameOrTheNumberOlderContentGave) {
    const struct {
        const char* json;
        const char* kind;  ///< the name read, when it reads
        const char* error; ///< part of the complaint, when it does not
    } cases[] = {
        {R"("Tank")", "Tank", nullptr},
        {R"("Hovercraft")", "Hovercraft", nullptr}, // a kind no code knows
        {"1", "Standart", nullptr},
        {"5", "MonterStruck", nullptr},
        {"10", "DarkCar", nullptr},
        {"0", "", nullptr},
        {R"("None")", "", nullptr},
        {"11", nullptr, "unknown value 11"},
        {"-1", nullptr, "unknown value -1"},
        {"2.5", nullptr, "expected a vehicle kind's name"},
        {"true", nullptr, "expected a vehicle kind's name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        VehicleType kind{"unchanged"};
        LoadContext ctx;
        std::string error = FieldCodec<VehicleType>::read(kind, Json::parse(c.json), ctx);
        if (c.kind) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(kind.name, c.kind);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

/// A resource root of its own, for records written by the test.
struct TempResources {
    test::TempDir dir;
    void write(const std::string& path, const std::string& json) {
        auto file = dir.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
};

TEST(VehicleKind, AKindOnlyDataNamesIsSoldNamedAndRewarded) {
    TempResources res;
    res.write(
        "Car/Carinfo/01_Standart",
        R"({"id":"car_standart","VType":"Standart","DisplayName":"Family Hatch","isFree":true})");
    res.write("Car/Carinfo/11_Hovercraft",
              R"({"id":"car_hover","VType":"Hovercraft","DisplayName":"Hover Hauler"})");
    res.write(
        "Achievement/01_hover",
        R"({"id":"ach_hover","_TypeAchievement":"gold_vehicle","_DistanceReach":{"MaxDistance":10},
                  "_Gold_Vehicle":{"VehicleBonus":"Hovercraft"}})");
    LogCapture::clear();
    Engine engine(std::make_unique<FixedClock>(), res.dir.path());
    const Catalogue& catalogue = Catalogue::current();
    EXPECT_FALSE(LogCapture::contains("catalogue:"));
    ASSERT_EQ(catalogue.cars().size(), 2u);
    EXPECT_EQ(catalogue.cars()[1]->VType, VehicleType{"Hovercraft"});
    EXPECT_EQ(vehicleDisplayName("Hovercraft"), "Hover Hauler");
    ASSERT_EQ(catalogue.achievements().size(), 1u);
    EXPECT_EQ(catalogue.achievements()[0]->_Gold_Vehicle.VehicleBonus, VehicleType{"Hovercraft"});
}

TEST(VehicleKind, AnAchievementNamingNoShippedKindIsReported) {
    TempResources res;
    res.write("Car/Carinfo/01_Standart", R"({"id":"car_standart","VType":"Standart"})");
    res.write(
        "Achievement/01_ghost",
        R"({"id":"ach_ghost","_TypeAchievement":"gold_vehicle","_DistanceReach":{"MaxDistance":10},
                  "_Gold_Vehicle":{"VehicleBonus":"Submarine"}})");
    LogCapture::clear();
    Engine engine(std::make_unique<FixedClock>(), res.dir.path());
    (void)Catalogue::current();
    EXPECT_TRUE(LogCapture::contains(
        "Achievement/01_ghost.json: _Gold_Vehicle: VehicleBonus: no vehicle record is of kind "
        "\"Submarine\""));
}

TEST(VehicleKind, AStoreWrittenBeforeKindsWereNamesKeepsTheOwnedVehicles) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    {
        // The rows an earlier game wrote for a player who bought the SUV and the tank and rides
        // the tank.
        SqliteSettingsStore old(data / "settings.sqlite3", false);
        for (const char* row : {"Car_isBuyedcar_suv", "Car_isBuyedcar_tank", "Car_Equipcar_tank"})
            old.setInt(row, 1);
        for (const char* row : {"Car_Equipcar_standart", "Car_Equipcar_suv"})
            old.setInt(row, 0);
        old.save();
    }
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.dataDir = data.string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    session.run(2, false);
    for (const auto* car : Catalogue::current().cars()) {
        SCOPED_TRACE(car->id);
        if (!car->isFree) {
            EXPECT_EQ(car->isBuyed(), car->id == "car_suv" || car->id == "car_tank");
        }
    }
    EXPECT_EQ(session.report()["garage"]["vehicle"], "car_tank") << "the run rides the tank";
}

} // namespace
} // namespace wr
