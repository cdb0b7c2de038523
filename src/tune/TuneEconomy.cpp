/*
 * Copies the current catalogue's maps and vehicles into sorted lists of its own and answers
 * lookups by scanning them. The pointers that map and vehicle return point into those lists, so
 * they hold only while the lists stay unchanged. A free item is stored at price 0, whatever its
 * record says.
 */
#include "tune/TuneEconomy.h"

#include "economy/Catalogue.h"

#include <algorithm>

namespace wr {

TuneEconomy TuneEconomy::fromCatalogue() {
    TuneEconomy e;
    const Catalogue& c = Catalogue::current();
    for (const auto* m : c.maps()) {
        const MapsMission& mm = m->MapMission.MissionMap;
        e.maps.push_back({m->ID,
                          m->MapName,
                          m->IsFree ? 0 : m->Prices,
                          {mm.Mission1, mm.Mission2, mm.Mission3},
                          {mm.MissionVal1, mm.MissionVal2, mm.MissionVal3}});
    }
    for (const auto* v : c.cars())
        e.vehicles.push_back(
            {v->id, v->DisplayName, v->isFree ? 0 : v->_CarInfo.Prices, v->isFree});
    // Stable sorting keeps catalogue order among equal prices, which settles which of several free
    // vehicles starter picks.
    std::stable_sort(e.maps.begin(), e.maps.end(),
                     [](const auto& a, const auto& b) { return a.level < b.level; });
    std::stable_sort(e.vehicles.begin(), e.vehicles.end(),
                     [](const auto& a, const auto& b) { return a.price < b.price; });
    return e;
}

const TuneMap* TuneEconomy::map(int level) const {
    for (const auto& m : maps)
        if (m.level == level) return &m;
    return nullptr;
}

const TuneVehicle* TuneEconomy::vehicle(const std::string& id) const {
    for (const auto& v : vehicles)
        if (v.id == id) return &v;
    return nullptr;
}

std::string TuneEconomy::starter() const {
    for (const auto& v : vehicles)
        if (v.free) return v.id;
    // Without a free vehicle the front one is the cheapest, thanks to the sort by price.
    return vehicles.empty() ? std::string() : vehicles.front().id;
}

bool TuneEconomy::ownable(const std::string& vehicleId, int level) const {
    const TuneVehicle* v = vehicle(vehicleId);
    const TuneMap* m = map(level);
    // An unknown vehicle or level counts as not ownable.
    if (!v || !m) return false;
    return v->free || v->price <= m->price;
}

} // namespace wr
