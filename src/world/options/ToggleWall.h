#pragma once
// The wall toggle of the wall options panel: shows whether a wall stands on the bridge and
// hands every change to the run controller.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIToggle.h"

namespace wr {

class ToggleWall : public Component {
  public:
    Ref<UIToggle> m_Toggle;
    Ref<UIImage> CheckMark;

    /// Sets the toggle from the stored "ishaswall" and the check mark from the toggle.
    void SetCheckMark();
    /// Carries the toggle's state to the bridge and reports it.
    void ToggleValueChanged();

    void onStart() override { SetCheckMark(); }
    void onEnable() override { SetCheckMark(); }

    static void reflect(TypeBuilder<ToggleWall>& t) {
        t.field("m_Toggle", &ToggleWall::m_Toggle)
            .field("CheckMark", &ToggleWall::CheckMark)
            .op("ToggleValueChanged", &ToggleWall::ToggleValueChanged);
    }
};

} // namespace wr
