#pragma once
// Shared set-up of the vehicle tests: an engine with a fixed 0.02 s frame (one physics step
// per frame), physics, an in-memory settings store, a run controller in play outside the menu,
// and builders of ground, slopes, walls and the shipped vehicle templates.
#include "economy/Catalogue.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/GameManager.h"
#include "support/EngineFixture.h"
#include "vehicles/SimpleCarController.h"

#include <string>
#include <vector>

namespace wr::test {

class VehicleTest : public EngineFixture {
  protected:
    static constexpr float kStep = kDefaultFixedDeltaTime;

    void SetUp() override {
        makeEngine(
            {.frameSeconds = kPhysicsFrame, .shippedResources = true, .memorySettings = true});
        engine().addSystem<PhysicsWorld>(engine());
        GameManager::setIsInMenu(false);
        run_ = &engine().createObject("GameManager").addComponent<GameManager>();
        run_->setGameState(GameState::gameplay);
        LogCapture::clear();
    }
    /// A fresh engine and world (for each row of a table of cases).
    void restart() {
        TearDown();
        SetUp();
    }

    GameManager& run() { return *run_; }
    /// Runs `n` frames (one physics step each).
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine().frame();
            clock().setStep(kStep);
        }
    }
    /// Runs one frame without a physics step, so new components have had their first-frame
    /// moment; the next step() runs exactly one physics step.
    void startWithoutStep() {
        clock().setStep(kStep / 4);
        engine().frame();
        clock().setStep(kStep - kStep / 4);
    }

    /// Every vehicle template of the catalogue (file-name order).
    static std::vector<std::string> templates() {
        std::vector<std::string> out;
        for (auto& t : Catalogue::current().carTemplates())
            out.push_back(t.path);
        return out;
    }
    /// The template whose record is `file` ("01_Standart"), by resource path.
    static std::string templateOf(const std::string& file) { return "Car/CarPrebs/" + file; }

    /// A copy of `path` with its wheels standing on y = `groundY` at x, turned by `angle`.
    GameObject& spawn(const std::string& path, float x, float groundY = 0, float angle = 0) {
        const Json* doc = engine().resources().json(path);
        EXPECT_TRUE(doc) << path;
        float lift = doc ? (*doc)["position"][1].get<float>() : 0;
        GameObject* car =
            engine().instantiate(Template{path}, Vec3{x, groundY + lift, 0}, Quat::fromZ(angle));
        EXPECT_TRUE(car) << path;
        return *car;
    }
    static SimpleCarController& controller(GameObject& car) {
        return *car.getComponent<SimpleCarController>();
    }
    static WheelJointCarMovement& drive(GameObject& car) {
        return *car.getComponent<WheelJointCarMovement>();
    }

    GameObject& box(const std::string& name, Vec2 centre, Vec2 size, float angle = 0,
                    const std::string& tag = "Untagged") {
        GameObject& g = engine().createObject(name);
        g.setTag(tag);
        g.transform().setPosition({centre.x, centre.y, 0});
        g.transform().setAngle(angle);
        g.addComponent<BoxCollider2D>().setSize(size);
        return g;
    }
    /// Flat ground whose top is y = 0 from x = -200 to 200.
    GameObject& flatGround() {
        GameObject& g = box("Ground", {0, -1}, {400, 2});
        g.setLayer(8);
        return g;
    }
    /// Flat ground up to x = `foot`, then an incline of `degrees` going up to the right.
    void groundWithIncline(float foot, float degrees) {
        box("Ground", {foot - 100, -1}, {200, 2}).setLayer(8);
        const float len = 200;
        Vec2 dir = rotate({1, 0}, degrees), down = rotate({0, -1}, degrees);
        Vec2 centre = Vec2{foot, 0} + dir * (len / 2) + down * 1.0f;
        box("Incline", centre, {len, 2}, degrees).setLayer(8);
    }

    /// Sets every body of the vehicle (body and wheels) moving at `v`.
    static void setVelocity(GameObject& car, Vec2 v) {
        for (auto* rb : car.getComponentsInChildren<Rigidbody2D>())
            rb->setVelocity(v);
    }

  private:
    GameManager* run_ = nullptr;
};

} // namespace wr::test
