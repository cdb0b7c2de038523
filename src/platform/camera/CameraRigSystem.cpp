/*
 * Keeps the list of camera rigs and steps the enabled ones at presentation, with real or scaled
 * frame time as the rig chooses.
 */
#include "platform/camera/CameraRigSystem.h"

#include "platform/camera/CameraRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

namespace wr {

CameraRigSystem::CameraRigSystem(Engine& engine) : engine_(engine) {
    // Rigs created before this system could not register themselves in onCreate(), so they are
    // gathered here.
    for (CameraRig* rig : engine.findObjectsOfType<CameraRig>(true))
        rigs_.add(*rig);
}

CameraRigSystem* CameraRigSystem::current() {
    Engine* e = Engine::currentIfAny();
    return e ? e->system<CameraRigSystem>() : nullptr;
}

void CameraRigSystem::presentation() {
    const Time& t = engine_.time();
    for (auto& rig : rigs_.live())
        if (rig && rig->enabled())
            rig->step(rig->ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime);
}

void installCameraRig(Engine& e, const LaunchOptions&) {
    e.addSystem<CameraRigSystem>(e);
}

} // namespace wr
