#pragma once
// Keeps the WALL panel's check box showing the stored "ishaswall", which the bridge's wall
// follows: a new scene's panel starts from the stored choice, not from its template, and a
// click that did not reach the bridge is shown undone.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIToggle.h"

namespace wr {

class UIWallToggle : public Component {
  public:
    Ref<UIToggle> toggle; ///< the check box; the UIToggle on this object when unset

    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIWallToggle>& t) { t.field("toggle", &UIWallToggle::toggle); }

  private:
    /// Shows the stored choice without calling the box's handlers.
    void showStored();
};

} // namespace wr
