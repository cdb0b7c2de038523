#include "run/UILoading.h"

#include "core/SceneNames.h"
#include "economy/DisplayNames.h"
#include "economy/StorageLocal.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"

namespace wr {
namespace {

/// "Green Hills" for a level of the catalogue, the menus by their own names.
std::string destinationText(const std::string& scene) {
    if (scene == "SelectMap") return tr("Map selection");
    if (scene == UILoading::kFallbackScene) return tr("Main menu");
    if (scene.rfind(scenes::kCustomLevelPrefix, 0) == 0) return tr("Custom level");
    return levelTitle(scene);
}

} // namespace

void UILoading::onStart() {
    NameLevel = StorageLocal::instance()->GetCurrentLevel();
    // A stored name that is no scene of the game (an old or damaged setting) must not leave the
    // player on the loading screen for good.
    // A custom level's scene is made when its file is opened: it is one while it is there.
    const bool custom = engine().resources().isProvided("scenes/" + NameLevel);
    if (!custom && (NameLevel.empty() || engine().buildIndexOf(NameLevel) < 0 ||
                    !engine().resources().exists("scenes/" + NameLevel))) {
        logError("Loading: the current level \"" + NameLevel +
                 "\" (setting \"CurrentLevel\") is "
                 "no scene of the game; loading \"" +
                 kFallbackScene + "\" instead");
        NameLevel = kFallbackScene;
    }
    load_ = engine().loadSceneAsync(NameLevel);
    if (Destination) Destination->text = destinationText(NameLevel);
}

void UILoading::onUpdate() {
    if (load_ && !load_->isDone) isLoading = true;
    if (Progress && load_) Progress->fillAmount = load_->progress;
}

WR_REGISTER_COMPONENT(UILoading);

} // namespace wr
