/*
 * Forwards each interface operation to the RunLink function of the same name, once
 * requireRunController has confirmed that a run controller exists. Otherwise the call is dropped
 * and an error names the operation.
 */
#include "ui/UIRunControllerLink.h"

#include "core/RunCommands.h"
#include "core/RunState.h"
#include "platform/runtime/Log.h"

namespace wr {

// Only tests and logs, so callers must skip their RunLink call when it returns false.
bool UIRunControllerLink::requireRunController(const char* what) {
    if (RunLink::exists()) return true;
    logError(std::string(what) + ": no GameManager in the scene");
    return false;
}

void UIRunControllerLink::FixWall() {
    if (requireRunController("FixWall")) RunLink::FixWall();
}

void UIRunControllerLink::btnXFixWallAction() {
    if (requireRunController("btnXFixWallAction")) RunLink::btnXFixWallAction();
}

void UIRunControllerLink::SlideWallValue(float value) {
    if (requireRunController("SlideWallValue")) RunLink::SlideWallValue(value);
}

void UIRunControllerLink::hasWallOnBridge(bool v) {
    if (requireRunController("hasWallOnBridge")) RunLink::hasWallOnBridge(v);
}

void UIRunControllerLink::SpeciallSkill() {
    if (requireRunController("SpeciallSkill")) RunLink::SpeciallSkill();
}

WR_REGISTER_COMPONENT(UIRunControllerLink);

} // namespace wr
