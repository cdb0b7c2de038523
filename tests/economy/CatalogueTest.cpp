/*
 * Checks the economy catalogue in two settings: the content shipped under WR_RESOURCES_DIR, and
 * small records written into a temporary resource root. A test makes an Engine, then reads the
 * records through Catalogue::current() or LoadFromResources and compares them with the files, the
 * settings store or the log. Captured log lines are shared between tests, so a test that searches
 * them clears them before the load it watches. Tests with their own records write them before the
 * Engine is built on that root.
 */
#include "economy/Catalogue.h"
#include "economy/LoadFromResources.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Log.h"
#include "platform/settings/NullSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace wr {
namespace {

/// How many levels (LVn scenes) the build list names: one map record each.
size_t levelsInBuildList() {
    // A missing build list fails the calling test, because parsing an unreadable stream throws
    // instead of giving 0 levels.
    std::ifstream in(std::string(WR_RESOURCES_DIR) + "/scenes/build_list.json");
    size_t levels = 0;
    // regex_match must cover the whole name, so "LV12" counts while "SelectMap" or "LV3_old" does
    // not.
    for (const auto& name : nlohmann::json::parse(in))
        levels += std::regex_match(name.get<std::string>(), std::regex("LV[0-9]+"));
    return levels;
}

/// How many records a folder of the shipped content holds.
size_t shippedRecords(const char* folder) {
    size_t n = 0;
    // Looks only at the folder itself, not at subfolders; each comparison adds 1 or 0. A missing
    // folder throws.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(WR_RESOURCES_DIR) / folder))
        n += e.path().extension() == ".json";
    return n;
}

/// The kind a shipped vehicle record's file is named after: "Tank" for Car/Carinfo/07_Tank.
std::string kindInFileName(const std::string& assetPath) {
    // In "Car/Carinfo/07_Tank" the first underscore is at index 14, so the text from 15 on is
    // "Tank". Without an underscore npos + 1 wraps to 0 and the whole path comes back, which
    // matches no kind.
    return assetPath.substr(assetPath.find('_') + 1);
}

/// A resource root of its own, for records written by the test.
struct TempResources {
    // The tests declare this struct before their Engine, so the engine is destroyed first and the
    // directory outlives it.
    test::TempDir dir;
    void write(const std::string& path, const std::string& json) {
        // Paths are given without the extension, in the form a record's assetPath has.
        auto file = dir.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // an engine reads it.
        std::ofstream(file) << json;
    }
};

std::string car(const std::string& id) {
    // The id is pasted in unescaped, so it must hold no quotes or backslashes.
    return R"({"id":")" + id + R"(","VType":"SUV"})";
}

// ---------------------------------------------------------------- the shipped content

TEST(Catalogue, ShippedVehiclesOnePerTypeEachWithItsOwnFeel) {
    // Clearing before the engine exists makes the check below cover complaints from its
    // construction as well as from the first read of the cars.
    LogCapture::clear();
    Engine engine;
    auto& cars = LoadFromResources::instance()->GetAllCars();
    EXPECT_FALSE(LogCapture::contains("catalogue:"));
    // A record the loader skipped would make the list shorter than the folder, so this also proves
    // that each file loaded.
    ASSERT_EQ(cars.size(), shippedRecords("Car/Carinfo"));
    std::set<std::string> ids, kinds;
    // Holds the five driving numbers of each vehicle as one key; two vehicles that drive alike
    // collapse into one entry.
    std::set<std::vector<float>> tunings;
    int templates = 0;
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarsInfoObjectsAble& c = *cars[i];
        SCOPED_TRACE(c.assetPath);
        EXPECT_EQ(c.VType.name, kindInFileName(c.assetPath));
        EXPECT_TRUE(kinds.insert(c.VType.name).second) << "two records of kind " << c.VType.name;
        // With the next check this ties three facts together: a vehicle is free exactly when it is
        // the Standart kind and exactly when its price is 0.
        EXPECT_EQ(c.isFree, c.VType == VehicleType{"Standart"});
        EXPECT_EQ(c.isFree, c._CarInfo.Prices == 0);
        EXPECT_EQ(c.isMotor,
                  c.VType == VehicleType{"MotorBike"} || c.VType == VehicleType{"SuperMotor"});
        EXPECT_EQ(c.isTank, c.VType == VehicleType{"Tank"});
        if (c.isTank) {
            EXPECT_TRUE(c.isHaveSpecialSkill && c.NumberBullet > 0);
        }
        if (c.isHaveSpecialSkill) {
            EXPECT_GT(c.timeCownDownSpecialSkill, 0);
        }
        // These four ratings must stay between 1 and 5, both ends included.
        for (int bar : {c._CarInfo.Mass, c._CarInfo.Supension, c._CarInfo.power, c._CarInfo.speed})
            EXPECT_TRUE(bar >= 1 && bar <= 5) << bar;
        EXPECT_TRUE(ids.insert(c.id).second) << "duplicate id " << c.id;
        tunings.insert({c.MaxFwdSpeed, c.AccelerationRate, c.MaxMotorForce, c.theAbilityToBreak,
                        c.PlayerForce});
        templates += c.isChooseTemplate;
        // The comparison is strict, so catalogue order is also price order and two vehicles at one
        // price fail. The first vehicle has no predecessor to compare with.
        if (i > 0) {
            EXPECT_GT(c._CarInfo.Prices, cars[i - 1]->_CarInfo.Prices);
        }
    }
    EXPECT_EQ(templates, 1);
    // Equal sizes mean that no tuning was inserted twice, so no two vehicles share all five
    // numbers.
    EXPECT_EQ(tunings.size(), cars.size());
}

TEST(Catalogue, ShippedSkinsMapsAchievementsAndCalendar) {
    Engine engine;
    const Catalogue& c = Catalogue::current();
    ASSERT_EQ(c.skins().size(), shippedRecords("skins"));
    std::set<int> links;
    int free = 0, demo = 0;
    for (auto* s : c.skins()) {
        free += s->isFree;
        demo += s->isTempPlate;
        links.insert(s->Link);
        EXPECT_EQ(s->Cpn.size(), 14u) << s->assetPath;
        // Link 0 is reserved for the free skin; with exactly one free skin expected below, just
        // one record may carry it.
        EXPECT_EQ(s->isFree, s->Link == 0) << s->assetPath;
    }
    EXPECT_EQ(free, 1);
    EXPECT_EQ(demo, 1);
    // The links must be exactly 0 to n-1. With three skins that is {0, 1, 2}: a repeated link
    // shrinks the set and a gap brings in a number outside it, so both fail.
    std::set<int> everyLink;
    for (int i = 0; i < static_cast<int>(c.skins().size()); ++i)
        everyLink.insert(i);
    EXPECT_EQ(links, everyLink);

    // Asserted rather than expected, since the checks below pair each map with its position in the
    // list.
    ASSERT_EQ(c.maps().size(), levelsInBuildList());
    for (size_t i = 0; i < c.maps().size(); ++i) {
        auto& m = *c.maps()[i];
        EXPECT_EQ(m.ID, static_cast<int>(i));
        // The whole string must match: lower-case letters, an underscore and digits, as in
        // "map_1".
        EXPECT_TRUE(std::regex_match(m.IDMAP, std::regex("[a-z]+_[0-9]+"))) << m.IDMAP;
        EXPECT_EQ(m.IsFree, i == 0);
        if (i > 0) {
            EXPECT_GT(m.Prices, c.maps()[i - 1]->Prices);
        }
    }

    EXPECT_FALSE(c.achievements().empty());
    for (auto* a : c.achievements()) {
        SCOPED_TRACE(a->assetPath);
        // An achievement may set any of four goals. The largest one being above 0 proves that at
        // least one is set; with all four at 0 there would be nothing to reach.
        float target = std::max({a->_AirTimeReach.MaxAirTimeReach, a->_HeightReach.MaxHeightReach,
                                 a->_DistanceReach.MaxDistance, a->_FraceturesReach.MaxFractures});
        EXPECT_GT(target, 0);
        if (a->_TypeAchievement == TypeAchievement::gold) {
            EXPECT_GT(a->_GoldBonus._Gold, 0);
        }
        if (a->_TypeAchievement == TypeAchievement::gold_skin) {
            // SkinBonus is matched against the skins' Link values gathered above, so a reward
            // cannot point to a skin that does not ship.
            EXPECT_TRUE(links.contains(static_cast<int>(a->_Gold_skin.SkinBonus)));
        }
        if (a->_TypeAchievement == TypeAchievement::gold_vehicle) {
            // A vehicle reward is matched by kind name, not by record id or position.
            const std::string& kind = a->_Gold_Vehicle.VehicleBonus.name;
            EXPECT_TRUE(std::any_of(c.cars().begin(), c.cars().end(),
                                    [&](const auto* car) { return car->VType.name == kind; }))
                << "no shipped vehicle of kind \"" << kind << "\"";
        }
    }
    ASSERT_EQ(c.dailyRewards().size(), 7u);
    for (auto* day : c.dailyRewards())
        EXPECT_GT(day->reward, 0);
}

TEST(Catalogue, ShippedShopItemsHaveOurOwnNamesAndAPictureEach) {
    // The enumeration names stay in the data; what players see must be our own.
    const std::regex borrowed("spider|optimus|transformer|batman|hulk|iron ?man|captain",
                              std::regex::icase);
    Engine engine;
    // Shared by vehicles and skins. It only asks whether the icon's .json file exists under the
    // resource root; whether the picture loads is tested in EveryPictureARecordNamesLoads.
    auto check = [&](const std::string& file, const std::string& name, const std::string& icon) {
        EXPECT_FALSE(name.empty()) << file << ": DisplayName";
        EXPECT_FALSE(std::regex_search(name, borrowed)) << file << ": " << name;
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::path(WR_RESOURCES_DIR) / (icon + ".json")))
            << file << ": icon " << icon;
    };
    for (auto* c : LoadFromResources::instance()->GetAllCars())
        check(c->assetPath, c->DisplayName, c->_CarInfo.Icon);
    for (auto* s : LoadFromResources::instance()->GetAllSkins()) {
        check(s->assetPath, s->DisplayName, s->icon);
        EXPECT_FALSE(std::regex_search(s->object_description, borrowed)) << s->assetPath;
    }
}

TEST(Catalogue, EveryPictureARecordNamesLoads) {
    // The achievement list, the shop and the map selection show these; a missing or broken
    // one is a white square.
    Engine engine;
    const Catalogue& c = Catalogue::current();
    // Each sprite is stored with the record that names it, so a failure can say which file to
    // correct.
    std::vector<std::pair<std::string, std::string>> pictures; // record, sprite
    auto add = [&](const std::string& record, const std::string& sprite) {
        // An empty sprite name is allowed and means there is no picture to test.
        if (!sprite.empty()) pictures.emplace_back(record, sprite);
    };
    for (auto* a : c.achievements()) {
        add(a->assetPath, a->_Gold_skin._IconSkin);
        add(a->assetPath, a->_Gold_Vehicle._IconVehicle);
    }
    for (auto* car : c.cars()) {
        add(car->assetPath, car->_CarInfo.Icon);
        add(car->assetPath, car->_CarInfo.Banner);
        add(car->assetPath, car->SpriteName);
    }
    for (auto* s : c.skins())
        for (const auto& sprite : {s->icon, s->Banner, s->SpriteName, s->ImgSpecialSkill})
            add(s->assetPath, sprite);
    for (auto* m : c.maps()) {
        add(m->assetPath, m->MapImage);
        add(m->assetPath, m->LockImage);
    }
    // Without this an empty list would pass, because the loop below would check nothing.
    ASSERT_FALSE(pictures.empty());
    for (const auto& [record, sprite] : pictures) {
        // Must stop the test on failure: the prefix is 8 characters long, and substr(8) on the
        // next line would throw for a shorter name. "sprites/car" is looked up as "car".
        ASSERT_TRUE(sprite.starts_with("sprites/")) << record << ": " << sprite;
        EXPECT_NE(SpriteLibrary::get(sprite.substr(8)), nullptr) << record << ": " << sprite;
    }
    // The skill flag and the skill picture go together: a picture without the flag fails just as a
    // flag without a picture does.
    for (auto* s : c.skins())
        EXPECT_EQ(s->isHaveSpeciAllSkill, !s->ImgSpecialSkill.empty()) << s->assetPath;
}

TEST(Catalogue, OnAFreshInstallEveryVehicleIsEquippedAndNothingIsBought) {
    Engine engine;
    // The test stores no flags, so the reads below show the defaults. They differ by type: an
    // unset equip flag reads as true for a vehicle but as false for a skin.
    engine.addSystem<NullSettingsStore>();
    auto& lists = *LoadFromResources::instance();
    for (auto* c : lists.GetAllCars())
        EXPECT_TRUE(c->Equiped() && !c->isBuyed()) << c->id;
    for (auto* s : lists.GetAllSkins())
        EXPECT_FALSE(s->Isbuyed() || s->Equiped()) << s->object_key;
    for (auto* m : lists.GetAllMaps())
        EXPECT_FALSE(m->IsBuyed()) << m->IDMAP;
}

// ---------------------------------------------------------------- loading rules

TEST(Catalogue, RecordsComeInFileNameOrderAndEqualIdsShareTheirFlags) {
    TempResources res;
    // Written out of name order, so the expected order cannot come from the order of creation.
    res.write("Car/Carinfo/b_second", car("shared"));
    res.write("Car/Carinfo/a_first", car("shared"));
    res.write("Car/Carinfo/c_third", car("own"));
    Engine engine(std::make_unique<FixedClock>(), res.dir.path());
    engine.addSystem<NullSettingsStore>();
    auto& cars = Catalogue::current().cars();
    ASSERT_EQ(cars.size(), 3u);
    EXPECT_EQ(cars[0]->assetPath, "Car/Carinfo/a_first");
    EXPECT_EQ(cars[1]->assetPath, "Car/Carinfo/b_second");
    EXPECT_EQ(cars[2]->assetName(), "c_third");
    // Each flag is set through one record and read through the other. They agree because the
    // settings key is built from the id, which both share; the third record has its own id and
    // keeps its defaults.
    cars[0]->setIsBuyed(true);
    cars[1]->setEquiped(false);
    EXPECT_TRUE(cars[1]->isBuyed());
    EXPECT_FALSE(cars[0]->Equiped());
    EXPECT_FALSE(cars[2]->isBuyed());
    EXPECT_TRUE(cars[2]->Equiped());
}

TEST(Catalogue, FlagsAreReadFromTheirSettingsKeysOnEveryAccess) {
    TempResources res;
    res.write("Car/Carinfo/car", car("car_x"));
    res.write("skins/skin", R"({"object_key":"skin_x"})");
    res.write("Maps/map", R"({"IDMAP":"map_1","MapName":"Green Hills"})");
    res.write("Achievement/a", R"({"id":"air_1"})");
    Engine engine(std::make_unique<FixedClock>(), res.dir.path());
    auto& store = engine.addSystem<NullSettingsStore>();
    const Catalogue& c = Catalogue::current();
    // at() throws if the record was rejected and the list is empty, where plain indexing would be
    // undefined behaviour.
    auto& carRec = *c.cars().at(0);
    auto& skin = *c.skins().at(0);
    auto& map = *c.maps().at(0);
    auto& ach = *c.achievements().at(0);
    // Bought, reached and collected flags are saved at once: a purchase or a reward must
    // survive a crash right after it.
    struct Flag {
        // The exact key in the store. Skins put their object_key first, vehicles and achievements
        // put the id last, and a map joins MapName and IDMAP, spaces included: "Maps_Green
        // Hills_map_1".
        const char* key;
        std::function<bool()> read;
        std::function<void(bool)> write;
        bool savedAtOnce;
    } flags[] = {
        {"Car_isBuyedcar_x", [&] { return carRec.isBuyed(); },
         [&](bool v) { carRec.setIsBuyed(v); }, true},
        {"Car_Equipcar_x", [&] { return carRec.Equiped(); }, [&](bool v) { carRec.setEquiped(v); },
         false},
        {"skin_xIsBuyed", [&] { return skin.Isbuyed(); }, [&](bool v) { skin.setIsbuyed(v); },
         true},
        {"skin_xEquiped", [&] { return skin.Equiped(); }, [&](bool v) { skin.setEquiped(v); },
         false},
        {"Maps_Green Hills_map_1", [&] { return map.IsBuyed(); },
         [&](bool v) { map.setIsBuyed(v); }, true},
        {"Achievement_isEndMissionair_1", [&] { return ach.IsEndMission(); },
         [&](bool v) { ach.setIsEndMission(v); }, true},
        {"Achievement_IsGivedGiftair_1", [&] { return ach.IsGivedGift(); },
         [&](bool v) { ach.setIsGivedGift(v); }, true},
    };
    for (auto& f : flags) {
        f.write(true);
        // The default of -1 differs from both 0 and 1, so a setter that wrote to another key is
        // noticed.
        EXPECT_EQ(store.getInt(f.key, -1), 1) << f.key;
        // A setter that saves at once must leave nothing pending, including what the direct writes
        // for the previous flag left behind.
        EXPECT_EQ(store.pendingChanges() == 0, f.savedAtOnce) << f.key;
        // Changes the store behind the record's back. A record that cached its flag would still
        // return the value set above.
        store.setInt(f.key, 0);
        EXPECT_FALSE(f.read()) << f.key;
        store.setInt(f.key, 1);
        EXPECT_TRUE(f.read()) << f.key;
    }
}

struct Malformed {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* folder;
    const char* json;
    const char* complaint; ///< what the error line must say after the file name
};

// A fault inside a nested field is reported with the path down to it, list items counted from 0,
// as in "Cpn: item 0: Component".
const Malformed kMalformed[] = {
    {"NotJson", "Car/Carinfo", R"({"id": "car_bad",)", "not valid JSON"},
    {"WrongType", "Car/Carinfo", R"({"id":"car_bad","_CarInfo":{"Prices":"cheap"}})",
     "_CarInfo: Prices: expected a number"},
    {"UnknownField", "Car/Carinfo", R"({"id":"car_bad","Speeed":3})", "unknown field \"Speeed\""},
    {"UnknownKind", "Car/Carinfo", R"({"id":"car_bad","VType":42})", "VType: unknown value 42"},
    {"NoId", "Car/Carinfo", R"({"VType":"Tank"})", "id: must not be empty"},
    {"NegativePrice", "skins", R"({"object_key":"s","price":-5})", "price: must not be negative"},
    {"UnknownBodyPart", "skins", R"({"object_key":"s","Cpn":[{"Component":"tail"}]})",
     "Cpn: item 0: Component: unknown value \"tail\""},
    {"NoMapName", "Maps", R"({"IDMAP":"map_3"})", "MapName: must not be empty"},
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.name;
}

class MalformedRecord : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedRecord, IsReportedWithFileAndFieldAndTheOthersLoad) {
    const Malformed& m = GetParam();
    TempResources res;
    // A valid record for the case's folder; a folder other than the two named here gets a map
    // record.
    std::string good = std::string(m.folder) == "Car/Carinfo" ? car("car_good")
                       : std::string(m.folder) == "skins"     ? R"({"object_key":"good"})"
                                                              : R"({"IDMAP":"g_1","MapName":"G"})";
    // The good records sort before and after the broken one, so loading has to continue past the
    // failure. Both have the same id, which is allowed.
    res.write(std::string(m.folder) + "/a_good", good);
    res.write(std::string(m.folder) + "/b_broken", m.json);
    res.write(std::string(m.folder) + "/c_good", good);
    LogCapture::clear();
    Engine engine(std::make_unique<FixedClock>(), res.dir.path());
    const Catalogue& c = Catalogue::current();
    size_t loaded = std::string(m.folder) == "Car/Carinfo" ? c.cars().size()
                    : std::string(m.folder) == "skins"     ? c.skins().size()
                                                           : c.maps().size();
    EXPECT_EQ(loaded, 2u);
    // One broken file gives exactly one log line, not one per fault or per read.
    ASSERT_EQ(LogCapture::count("b_broken"), 1);
    for (auto& line : LogCapture::lines())
        if (line.text.find("b_broken") != std::string::npos) {
            EXPECT_EQ(line.level, LogLevel::Error);
            EXPECT_NE(line.text.find(m.complaint), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("skipped"), std::string::npos) << line.text;
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedRecord, testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

/// A component whose data file names catalogue records.
struct RecordUser : Component {
    const CarsInfoObjectsAble* MyCarInfo = nullptr;
    const MapsInfoScriptObjectAble* MyMapInfo = nullptr;
    static void reflect(TypeBuilder<RecordUser>& t) {
        // The names given here are the keys looked up in the component's JSON.
        t.field("MyCarInfo", &RecordUser::MyCarInfo).field("MyMapInfo", &RecordUser::MyMapInfo);
    }
};
// Lets a scene file create the component by writing "type":"RecordUser".
WR_REGISTER_COMPONENT(RecordUser);

TEST(Catalogue, DataFilesNameRecordsByTheirResourcePath) {
    Engine engine;
    auto scene = [](const char* car) {
        return Json::parse(std::string(R"({"objects":[{"name":"user","components":[
            {"type":"RecordUser","MyCarInfo":")") +
                           car + R"(","MyMapInfo":null}]}]})");
    };
    ASSERT_TRUE(engine.loadSceneJson(scene("Car/Carinfo/07_Tank"), "test"));
    auto* user = engine.find("user")->getComponent<RecordUser>();
    ASSERT_NE(user->MyCarInfo, nullptr);
    EXPECT_EQ(user->MyCarInfo->VType, VehicleType{"Tank"});
    // 07_Tank is seventh in file-name order, so its index is 6. Comparing pointers shows that the
    // field refers to the catalogue's own record, not to a copy.
    EXPECT_EQ(user->MyCarInfo, Catalogue::current().cars().at(6));
    EXPECT_EQ(user->MyMapInfo, nullptr);
    GameObject* copy = engine.instantiate(user->gameObject());
    // Instantiating copies the component, but the copy points to the same record.
    EXPECT_EQ(copy->getComponent<RecordUser>()->MyCarInfo, user->MyCarInfo);

    LogCapture::clear();
    // An unknown record path fails the whole scene load; the field is not quietly left null.
    EXPECT_FALSE(engine.loadSceneJson(scene("Car/Carinfo/NoSuchCar"), "test"));
    EXPECT_TRUE(LogCapture::contains("no vehicle record \"Car/Carinfo/NoSuchCar\""));
}

} // namespace
} // namespace wr
