/*
 * Hosts the map selection's panels, which other pieces reach through Instance(). The three panel
 * setters go through fade(), which clicks and then animates, while SetGoFade() switches a panel at
 * once and silently. Starting the scene also resets the audio and the time scale.
 */
#include "ui/maps/UIBGSelect.h"

#include "core/EventDispatcher.h"
#include "core/RunCommands.h"
#include "core/SceneNames.h"
#include "effects/FadeShorthand.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "ui/maps/MapRules.h"

namespace wr {

UIBGSelect* UIBGSelect::Instance() {
    // The search covers calls made before onCreate() has stored an instance.
    if (!instance_)
        if (Engine* e = Engine::currentIfAny())
            instance_.reset(e->findObjectOfType<UIBGSelect>(true));
    return instance_.get();
}

void UIBGSelect::onCreate() {
    if (!instance_) instance_.reset(this);
    if (LoaddingPn) LoaddingPn->setActive(false);
}

void UIBGSelect::onDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void UIBGSelect::onStart() {
    Audio::resumeAll();
    Audio::stopAll();
    PostEvent(this, EventID::OnChangeGold);
    if (LoaddingPn) LoaddingPn->setActive(false);
    // The time scale lives on the engine, so a value set earlier could otherwise carry into this
    // scene.
    engine().time().timeScale = 1;
}

void UIBGSelect::back() {
    maps::play("click");
    RunLink::_CanInvoke();
    // The menu scene becomes the stored current level here, since goThroughLoading() stores
    // whatever destination it gets.
    maps::goThroughLoading(scenes::kMenu);
}

void UIBGSelect::fade(bool in, GameObject* panel) {
    maps::play("click");
    if (panel) fadeShorthand(in, panel, gameObject());
}

void UIBGSelect::SetBgBuyMap(bool v) {
    fade(v, BGBuyMap.get());
}

void UIBGSelect::SetBGNotEnough(bool v) {
    fade(v, BGNotEnough.get());
}

void UIBGSelect::SetLoaddingPn(bool v) {
    fade(v, LoaddingPn.get());
}

void UIBGSelect::SetGoFade(GameObject* panel, bool v) {
    if (panel) panel->setActive(v);
}

void UIBGSelect::closeAfterGoldVideo() {
    SetGoFade(BGBuyMap.get(), false);
    SetGoFade(BGNotEnough.get(), false);
}

WR_REGISTER_COMPONENT(UIBGSelect);

} // namespace wr
