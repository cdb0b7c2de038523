#pragma once
// An engine with the camera rig, animator and UI services on a private resource folder, and
// helpers to build UI from scene JSON and to drive the pointer.
#include "platform/anim/AnimatorSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

namespace wr::test {

class UiFixture : public EngineFixture {
  protected:
    static constexpr double kFrame = kGameFrame;

    UiFixture() {
        makeEngine();
        engine().addSystem<CameraRigSystem>(engine());
        engine().addSystem<AnimatorSystem>(engine());
        ui_ = &engine().addSystem<UiSystem>(engine());
        LogCapture::clear();
    }

    UiSystem& ui() { return *ui_; }

    // Pointer input in screen pixels (y down); the test canvas is 1280x720 at scale 1.
    static void down(Vec2 p, int id = 0) {
        PointerEvents::post({PointerEvent::Kind::Down, p, id, {}});
    }
    static void move(Vec2 p, int id = 0) {
        PointerEvents::post({PointerEvent::Kind::Move, p, id, {}});
    }
    static void up(Vec2 p, int id = 0) { PointerEvents::post({PointerEvent::Kind::Up, p, id, {}}); }
    static void tap(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
    }

  private:
    UiSystem* ui_ = nullptr;
};

/// A rectangle component entry: anchored at the parent's centre with a pivot in its middle.
inline nlohmann::json rect(float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

/// A root canvas of 1280x720 holding `children`.
inline nlohmann::json canvas(const nlohmann::json& children) {
    return nlohmann::json{
        {"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}};
}

} // namespace wr::test
