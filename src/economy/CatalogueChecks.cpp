/*
 * Tests decoded records for values that fit their type but break the catalogue's rules, with one
 * overload per record type. Each overload gathers its findings in a Problems list and returns it;
 * an empty list lets the record in, and a single entry keeps it out. Checks do not stop at the
 * first finding, so one load shows everything wrong with a record.
 */
#include "economy/CatalogueChecks.h"

namespace wr {
namespace {

/// Collects the problems of one record.
struct Problems {
    std::vector<std::string> list;

    void notEmpty(const char* field, const std::string& value) {
        if (value.empty()) list.push_back(std::string(field) + ": must not be empty");
    }
    // Zero passes, so a price of 0 is accepted.
    template <class N> void notNegative(const char* field, N value) {
        if (value < 0) list.push_back(std::string(field) + ": must not be negative");
    }
    // The name table sets the limit, so it must have one name per enumerator, counted from 0
    // without gaps. TypeMission has six names: 5 passes and 6 is reported as unknown.
    template <class E> void known(const char* field, E value) {
        auto i = static_cast<long>(value);
        if (i < 0 || i >= static_cast<long>(EnumNames<E>::names.size()))
            list.push_back(std::string(field) + ": unknown value " + std::to_string(i));
    }
    // Both ends are allowed values.
    void inRange(const char* field, long value, long lo, long hi) {
        if (value < lo || value > hi)
            list.push_back(std::string(field) + ": " + std::to_string(value) + " is outside " +
                           std::to_string(lo) + ".." + std::to_string(hi));
    }
};

// The highest Link a skin may have. A skin enumerator added with a greater value is refused until
// this constant is raised.
constexpr long kLastSkinLink = static_cast<long>(StickmanSkinsEnums::DarkMan);

} // namespace

std::vector<std::string> recordProblems(const CarsInfoObjectsAble& car) {
    Problems p;
    p.notEmpty("id", car.id);
    if (car.VType.none()) p.list.push_back("VType: must name a vehicle type");
    p.notNegative("timeCownDownSpecialSkill", car.timeCownDownSpecialSkill);
    p.notNegative("timeBonusForce", car.timeBonusForce);
    p.notNegative("_CarInfo: Mass", car._CarInfo.Mass);
    p.notNegative("_CarInfo: Supension", car._CarInfo.Supension);
    p.notNegative("_CarInfo: power", car._CarInfo.power);
    p.notNegative("_CarInfo: speed", car._CarInfo.speed);
    p.notNegative("_CarInfo: Prices", car._CarInfo.Prices);
    p.notNegative("_CarInfo: bonusGoldPecent", car._CarInfo.bonusGoldPecent);
    p.notNegative("NumberBullet", car.NumberBullet);
    // Equal limits pass. The defaults -5000 and 5000 pass too, while the same two swapped are
    // reported.
    if (car.MaxFwdSpeed > car.MaxBwdSpeed)
        p.list.push_back(
            "MaxFwdSpeed: must not be above MaxBwdSpeed (forward speeds are negative)");
    return p.list;
}

std::vector<std::string> recordProblems(const PlayerSkinsObjectsAble& skin) {
    Problems p;
    p.notEmpty("object_key", skin.object_key);
    p.inRange("Link", skin.Link, 0, kLastSkinLink);
    p.notNegative("price", skin.price);
    // Items are numbered from 0 in the message, so the second component is "item 1".
    for (size_t i = 0; i < skin.Cpn.size(); ++i)
        p.known(("Cpn: item " + std::to_string(i) + ": Component").c_str(), skin.Cpn[i].Component);
    return p.list;
}

std::vector<std::string> recordProblems(const MapsInfoScriptObjectAble& map) {
    Problems p;
    p.notEmpty("IDMAP", map.IDMAP);
    p.notEmpty("MapName", map.MapName);
    p.notNegative("ID", map.ID);
    p.notNegative("Prices", map.Prices);
    return p.list;
}

std::vector<std::string> recordProblems(const AchievementScriptObjectable& a) {
    Problems p;
    p.notEmpty("id", a.id);
    p.known("_TypeAchievement", a._TypeAchievement);
    p.known("_TypeMission", a._TypeMission);
    p.notNegative("_GoldBonus: _Gold", a._GoldBonus._Gold);
    p.notNegative("_Gold_skin: _Gold", a._Gold_skin._Gold);
    p.known("_Gold_skin: SkinBonus", a._Gold_skin.SkinBonus);
    // Whether the vehicle kind exists is not tested here, as that needs the vehicle list; the
    // catalogue does it after loading.
    p.notNegative("_Gold_Vehicle: _Gold", a._Gold_Vehicle._Gold);
    p.known("_Gold_skin_vehicle: Skinbonus", a._Gold_skin_vehicle.Skinbonus);
    return p.list;
}

std::vector<std::string> recordProblems(const Reward& day) {
    Problems p;
    p.notNegative("reward", day.reward);
    return p.list;
}

} // namespace wr
