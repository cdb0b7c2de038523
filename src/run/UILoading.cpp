#include "run/UILoading.h"

#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

void UILoading::onStart() {
    NameLevel = StorageLocal::instance()->GetCurrentLevel();
    // A stored name that is no scene of the game (an old or damaged setting) must not leave the
    // player on the loading screen for good.
    if (NameLevel.empty() || engine().buildIndexOf(NameLevel) < 0 ||
        !engine().resources().exists("scenes/" + NameLevel)) {
        logError("Loading: the current level \"" + NameLevel +
                 "\" (setting \"CurrentLevel\") is "
                 "no scene of the game; loading \"" +
                 kFallbackScene + "\" instead");
        NameLevel = kFallbackScene;
    }
    load_ = engine().loadSceneAsync(NameLevel);
}

void UILoading::onUpdate() {
    if (load_ && !load_->isDone) isLoading = true;
}

WR_REGISTER_COMPONENT(UILoading);

} // namespace wr
