#include "platform/camera/CameraRigSystem.h"

#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

namespace wr {

void CameraRigSystem::presentation() {
    const Time& t = engine_.time();
    for (CameraRig* rig : engine_.findObjectsOfType<CameraRig>())
        if (rig->enabled()) rig->step(rig->ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime);
}

namespace {
[[maybe_unused]] const bool kInstalled = Installers::add(
    400, "camera rig", [](Engine& e, const LaunchOptions&) { e.addSystem<CameraRigSystem>(e); });
} // namespace

} // namespace wr
