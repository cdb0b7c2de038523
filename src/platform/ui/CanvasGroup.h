#pragma once
// A panel's group settings: opacity, interactivity and pointer blocking for everything under it.
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class CanvasGroup : public Component {
  public:
    float alpha = 1;            ///< multiplies the opacity of everything under it
    bool interactable = true;   ///< false: controls under it ignore the pointer
    bool blocksRaycasts = true; ///< false: the pointer passes through everything under it
    bool ignoreParentGroups = false;

    static void reflect(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

} // namespace wr
