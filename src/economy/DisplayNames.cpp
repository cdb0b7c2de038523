/*
 * Turns stored keys into names for players by searching the catalogue records on each call. When
 * there is no catalogue or no match, the key itself is returned.
 */
#include "economy/DisplayNames.h"

#include "economy/LoadFromResources.h"
#include "platform/text/Tr.h"

namespace wr {
namespace {

// The whole scene name must match, so a custom level's "LVcustom-" scene finds no map.
const MapsInfoScriptObjectAble* mapOf(std::string_view scene) {
    if (LoadFromResources* catalogue = LoadFromResources::instance())
        for (const MapsInfoScriptObjectAble* m : catalogue->GetAllMaps())
            if (m && "LV" + std::to_string(m->ID) == scene) return m;
    return nullptr;
}

} // namespace

std::string vehicleDisplayName(std::string_view key) {
    if (LoadFromResources* catalogue = LoadFromResources::instance())
        for (const CarsInfoObjectsAble* c : catalogue->GetAllCars())
            if (c && !c->DisplayName.empty() && (c->VType.name == key || c->id == key))
                return c->DisplayName;
    return std::string(key);
}

std::string levelDisplayName(std::string_view scene) {
    const MapsInfoScriptObjectAble* m = mapOf(scene);
    return m && !m->MapName.empty() ? m->MapName : std::string(scene);
}

std::string levelTitle(std::string_view scene) {
    const MapsInfoScriptObjectAble* m = mapOf(scene);
    if (!m) return std::string(scene);
    // Players count from 1 while map IDs start at 0: scene "LV4" is titled Level 5.
    return tr("Level {1}: {2}", {std::to_string(m->ID + 1), tr(levelDisplayName(scene))});
}

} // namespace wr
