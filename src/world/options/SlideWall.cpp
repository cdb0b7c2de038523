/*
 * Links the slider on this object to the stored tilt at start and to the run controller on change.
 */
#include "world/options/SlideWall.h"

#include "economy/SettingsKeys.h"
#include "platform/ui/UISlider.h"
#include "run/GameManager.h"

namespace wr {

void SlideWall::onStart() {
    // Set without notifying, so showing the stored value does not count as a change.
    if (auto* slider = gameObject().getComponent<UISlider>())
        slider->setValueWithoutNotify(Keys::RateBigWallSlider.get());
}

void SlideWall::SlideWallAction() {
    auto* slider = gameObject().getComponent<UISlider>();
    GameManager* gm = GameManager::_instance.get();
    if (slider && gm) gm->SlideWallValue(slider->value);
}

WR_REGISTER_COMPONENT(SlideWall);

} // namespace wr
