/*
 * Turns level scene names into catalogue maps and prepares the saved state for a scene change.
 * Lookups go from name to number to map record and give null when a step fails. choose() and
 * goThroughLoading() both store the current level and clear the in-menu flag before saving.
 */
#include "ui/maps/MapRules.h"

#include "core/RunCommands.h"
#include "core/SceneNames.h"
#include "economy/LoadFromResources.h"
#include "economy/LogicManager.h"
#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "platform/settings/SettingsStore.h"

namespace wr::maps {

namespace {

/// The map number of a level scene ("LV3" gives 3), or -1 when `scene` is not a level's.
int levelNumber(const std::string& scene) {
    const std::string prefix = scenes::kLevelPrefix;
    if (scene.rfind(prefix, 0) != 0 || scene.size() == prefix.size()) return -1;
    const std::string digits = scene.substr(prefix.size());
    // At most six digits keep std::stoi in range; "LV12" gives 12 and "LV3b" gives -1.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6) return -1;
    return std::stoi(digits);
}

const MapsInfoScriptObjectAble* mapNumbered(int id) {
    LoadFromResources* catalogue = LoadFromResources::instance();
    if (id < 0 || !catalogue) return nullptr;
    for (const MapsInfoScriptObjectAble* m : catalogue->GetAllMaps())
        if (m && m->ID == id) return m;
    return nullptr;
}

} // namespace

const MapsInfoScriptObjectAble* mapOfLevel(const std::string& levelScene) {
    return mapNumbered(levelNumber(levelScene));
}

void choose(const MapsInfoScriptObjectAble& map) {
    LogicManager::instance()->setIsFreeTrial(false);
    // Keeps the address, so `map` must outlive this call: pass a catalogue record, not a
    // temporary.
    LogicManager::instance()->CurrrentMap = &map;
    StorageLocal::instance()->setCurrentLevel(sceneOf(map));
    RunLink::setIsInMenu(false);
    SettingsStore::current().save();
}

const MapsInfoScriptObjectAble* openMapAfter(const std::string& levelScene) {
    int number = levelNumber(levelScene);
    Engine* e = Engine::currentIfAny();
    // The sign check matters: a scene that is not a level gives -1, and -1 + 1 would look up map
    // 0.
    const MapsInfoScriptObjectAble* m = number < 0 ? nullptr : mapNumbered(number + 1);
    if (!e || !m) return nullptr;
    std::string scene = sceneOf(*m);
    bool ships = e->buildIndexOf(scene) >= 0 && e->resources().exists("scenes/" + scene);
    return ships && isOpen(*m) ? m : nullptr;
}

void play(const char* sound) {
    Audio::playEffect(sound);
}

void goThroughLoading(const std::string& scene) {
    // The load below names only the loading scene, so the destination is handed over through the
    // stored level.
    StorageLocal::instance()->setCurrentLevel(scene);
    RunLink::setIsInMenu(false);
    SettingsStore::current().save();
    if (Engine* e = Engine::currentIfAny()) e->loadSceneAsync(scenes::kLoading);
}

} // namespace wr::maps
