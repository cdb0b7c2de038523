/*
 * Links the slider on its own object to the stored tilt at start and to RunLink on changes.
 */
#include "world/options/SlideWall.h"

#include "core/RunCommands.h"
#include "economy/SettingsKeys.h"
#include "platform/ui/UISlider.h"

namespace wr {

void SlideWall::onStart() {
    if (auto* slider = gameObject().getComponent<UISlider>())
        slider->setValueWithoutNotify(Keys::RateBigWallSlider.get());
}

void SlideWall::SlideWallAction() {
    auto* slider = gameObject().getComponent<UISlider>();
    if (slider) RunLink::SlideWallValue(slider->value);
}

WR_REGISTER_COMPONENT(SlideWall);

} // namespace wr
