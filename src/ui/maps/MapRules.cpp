#include "ui/maps/MapRules.h"

#include "core/RunLink.h"
#include "core/SceneNames.h"
#include "economy/LoadFromResources.h"
#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "platform/settings/SettingsStore.h"

namespace wr::maps {

const MapsInfoScriptObjectAble* openMapAfter(const std::string& levelScene) {
    const std::string prefix = scenes::kLevelPrefix;
    if (levelScene.rfind(prefix, 0) != 0 || levelScene.size() == prefix.size()) return nullptr;
    const std::string digits = levelScene.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
        return nullptr;
    int next = std::stoi(digits) + 1;
    Engine* e = Engine::currentIfAny();
    LoadFromResources* catalogue = LoadFromResources::instance();
    if (!e || !catalogue) return nullptr;
    for (const MapsInfoScriptObjectAble* m : catalogue->GetAllMaps()) {
        if (!m || m->ID != next) continue;
        std::string scene = sceneOf(*m);
        bool ships = e->buildIndexOf(scene) >= 0 && e->resources().exists("scenes/" + scene);
        return ships && isOpen(*m) ? m : nullptr;
    }
    return nullptr;
}

void play(const char* sound) {
    Audio::playEffect(sound);
}

void goThroughLoading(const std::string& scene) {
    StorageLocal::instance()->setCurrentLevel(scene);
    RunLink::setIsInMenu(false);
    SettingsStore::current().save();
    if (Engine* e = Engine::currentIfAny()) e->loadSceneAsync(scenes::kLoading);
}

} // namespace wr::maps
