#pragma once
// While its object is shown, keeps another rectangle at a different place (the level's gold
// counter moves up into the corner the end-of-run screen leaves free); puts it back when hidden.
#include "platform/runtime/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace wr {

class UIMoveWhileShown : public Component {
  public:
    Ref<RectTransform> target;
    Vec2 anchoredPosition; ///< the target's position while this object is shown

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<UIMoveWhileShown>& t) {
        t.field("target", &UIMoveWhileShown::target)
            .field("anchoredPosition", &UIMoveWhileShown::anchoredPosition);
    }

  private:
    Vec2 before_;
    bool moved_ = false;
};

} // namespace wr
