#pragma once
// Shared set-up of the physics tests: an engine with a fixed 0.02 s frame (one physics step per
// frame) on the shipped resources, its physics world, builders of simple bodies, and a recorder
// of contact reports.
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/GameObject.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace wr::test {

/// Writes every contact and trigger report it hears as "kind:other" into a log.
class ContactRecorder : public Component {
  public:
    std::vector<std::string> log;
    std::vector<long> steps; // physics step of each entry
    std::vector<Collision> begins;
    void onCollisionBegin(const Collision& c) override {
        note("begin:" + c.gameObject->name());
        begins.push_back(c);
    }
    void onCollisionContinue(const Collision& c) override {
        note("continue:" + c.gameObject->name());
    }
    void onCollisionEnd(const Collision& c) override { note("end:" + c.gameObject->name()); }
    void onTriggerBegin(Collider& o) override { note("triggerBegin:" + o.gameObject().name()); }
    void onTriggerContinue(Collider& o) override {
        note("triggerContinue:" + o.gameObject().name());
    }
    void onTriggerEnd(Collider& o) override { note("triggerEnd:" + o.gameObject().name()); }
    void onJointBroken(float) override { note("jointBroken"); }
    void note(std::string entry) {
        log.push_back(std::move(entry));
        steps.push_back(PhysicsWorld::current() ? PhysicsWorld::current()->stepCount() : -1);
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    /// The log with runs of equal entries folded to "entry*n".
    std::vector<std::string> folded() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < log.size();) {
            size_t j = i;
            while (j < log.size() && log[j] == log[i])
                ++j;
            out.push_back(j - i > 1 ? log[i] + "*" + std::to_string(j - i) : log[i]);
            i = j;
        }
        return out;
    }
};

class PhysicsTest : public EngineFixture {
  protected:
    static constexpr float kStep = kDefaultFixedDeltaTime;

    void SetUp() override {
        makeEngine({.frameSeconds = kPhysicsFrame, .shippedResources = true});
        world_ = &engine().addSystem<PhysicsWorld>(engine());
    }
    /// A fresh engine and world (for each row of a table of cases).
    void restart() { SetUp(); }

    PhysicsWorld& world() { return *world_; }
    void run(int frames) { runFrames(frames); }

    GameObject& object(const std::string& name, Vec2 pos, int layer = 0) {
        GameObject& o = engine().createObject(name);
        o.setLayer(layer);
        o.transform().setPosition({pos.x, pos.y, 0});
        return o;
    }
    /// A static box (no body: a plain collider).
    GameObject& ground(Vec2 pos = {0, -0.5f}, Vec2 size = {40, 1}, int layer = 0) {
        GameObject& g = object("Ground", pos, layer);
        g.addComponent<BoxCollider2D>().setSize(size);
        return g;
    }
    GameObject& ball(const std::string& name, Vec2 pos, float radius = 0.5f, int layer = 0) {
        GameObject& b = object(name, pos, layer);
        b.addComponent<Rigidbody2D>();
        b.addComponent<CircleCollider2D>().setRadius(radius);
        return b;
    }
    GameObject& crate(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, int layer = 0) {
        GameObject& b = object(name, pos, layer);
        b.addComponent<Rigidbody2D>();
        b.addComponent<BoxCollider2D>().setSize(size);
        return b;
    }
    static Vec2 pos(GameObject& o) { return o.transform().position().xy(); }

  private:
    PhysicsWorld* world_ = nullptr;
};

} // namespace wr::test
