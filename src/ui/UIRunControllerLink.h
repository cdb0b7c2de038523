#pragma once
// Lets the level's interface (a template that cannot name the scene's run controller) call
// the run controller's wall, skill and preview operations from its buttons, toggles and
// sliders.
#include "platform/runtime/Reflect.h"

namespace wr {

class UIRunControllerLink : public Component {
  public:
    /// The scene has a run controller; without one, an error line naming `what`.
    static bool requireRunController(const char* what);

    void FixWall();
    void btnXFixWallAction();
    void SlideWallValue(float value);
    void hasWallOnBridge(bool v);
    void SpeciallSkill();

    static void reflect(TypeBuilder<UIRunControllerLink>& t) {
        t.op("FixWall", &UIRunControllerLink::FixWall)
            .op("btnXFixWallAction", &UIRunControllerLink::btnXFixWallAction)
            .op("SlideWallValue", &UIRunControllerLink::SlideWallValue)
            .op("hasWallOnBridge", &UIRunControllerLink::hasWallOnBridge)
            .op("SpeciallSkill", &UIRunControllerLink::SpeciallSkill);
    }
};

} // namespace wr
