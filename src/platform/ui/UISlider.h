#pragma once
// A value between a minimum and a maximum, set by dragging along the slider's rectangle; it
// places its fill and handle rectangles for the value.
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIEventTarget.h"
#include "platform/ui/UILayoutDriver.h"
#include "platform/ui/UISelectable.h"

#include <vector>

namespace wr {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UISlider : public UISelectable, public UILayoutDriver {
  public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;                      ///< stretched from the start to the value
    Ref<RectTransform> handleRect;                    ///< placed at the value
    std::vector<UIEventTarget> onValueChangedTargets; ///< bound operations get the new value
    UIEvent<float> onValueChanged;

    /// Sets the value (clamped, rounded when whole numbers); handlers run when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// The value as 0..1 of the range.
    float normalizedValue() const;
    void setNormalizedValue(float n) { setValue(lerp(minValue, maxValue, clamp01(n))); }

    bool dragsOnPress() const override { return true; }
    void pointerDown(const UiPointer& p) override;
    void drag(const UiPointer& p) override;
    bool arrangeLayout(const UiNode& self) override;

    static void reflect(TypeBuilder<UISlider>& t) {
        reflectSelectable(t);
        t.field("minValue", &UISlider::minValue)
            .field("maxValue", &UISlider::maxValue)
            .field("value", &UISlider::value)
            .field("wholeNumbers", &UISlider::wholeNumbers)
            .field("direction", &UISlider::direction)
            .field("fillRect", &UISlider::fillRect)
            .field("handleRect", &UISlider::handleRect)
            .field("onValueChanged", &UISlider::onValueChangedTargets);
    }

  private:
    float clampValue(float v) const;
    void setFromPointer(Vec2 screen);
};

} // namespace wr

WR_ENUM_NAMES(wr::SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
