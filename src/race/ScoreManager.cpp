#include "race/ScoreManager.h"

#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"

namespace wr {

ScoreManager* ScoreManager::instance() {
    if (!_instance) {
        Engine* e = Engine::currentIfAny();
        if (!e) return nullptr;
        GameObject& obj = e->createObject("ScoreManager");
        e->dontDestroyOnLoad(obj);
        _instance.reset(&obj.addComponent<ScoreManager>());
    }
    return _instance.get();
}

int32_t ScoreManager::score() {
    // Every read, the first one after launch included, returns what is stored: a first read
    // of 0 would let the first run of a launch overwrite a higher best score.
    LevelScene = StorageLocal::instance()->GetCurrentLevel();
    _Score = Keys::_Score.get(LevelScene);
    return _Score;
}

void ScoreManager::setScore(int32_t value) {
    _Score = value;
    LevelScene = StorageLocal::instance()->GetCurrentLevel();
    Keys::_Score.set(LevelScene, value);
    SettingsStore::current().save();
}

std::string ScoreManager::GetscoreByLevel(const std::string& Level) {
    return std::to_string(Keys::_Score.get(Level));
}

WR_REGISTER_COMPONENT(ScoreManager);

} // namespace wr
