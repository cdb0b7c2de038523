// The game's worst scene from the real templates: LV1 with thirty awake enemies ("World/Enemy")
// gathered around the launch bridge, the rider and a car that crashes into the bridge's wall
// and breaks apart, run through the game's own headless frame loop with the gas held.
//
// Prints the median and 99th-percentile time of a whole frame, and the physics overhead ratio
// by the method of physics_overhead.cpp: at the crash the live world is copied into a raw Box2D
// world (same bodies, shapes, joints and layer filter, no listeners), every component but the
// bodies, colliders and joints is switched off, and both step the same 200 steps of 0.02 s; the
// ratio is ours / raw of the median step. A second run places the thirty
// enemies 150 units away and shows what the sleeping enemies cost (bodies in the world, contacts).
//
// Run: build/bench_enemy_scene
#include "app/App.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Template.h"
#include "world/enemies/AIMove.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace wr;
using Clock = std::chrono::steady_clock;

constexpr int kEnemies = 30;
/// The crew floats in rows in the rider's flight, just past the cliff (within the camera's reach).
constexpr float kEnemyX = 30;
constexpr int kFrames = 900;
constexpr int kCompareSteps = 200;
constexpr float kDt = 0.02f;
/// The car meets the bridge's wall and the rider flies off about here.
constexpr long kCrashFrame = 262;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

/// Copies every body, fixture and joint of `from` into `to` (joint types the game uses).
void cloneWorld(b2World& from, b2World& to) {
    std::map<b2Body*, b2Body*> bodies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        d.gravityScale = b->GetGravityScale();
        d.bullet = b->IsBullet();
        d.awake = b->IsAwake();
        d.enabled = b->IsEnabled();
        d.fixedRotation = b->IsFixedRotation();
        b2Body* c = to.CreateBody(&d);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData = f->GetUserData(); // the layer filter reads the layer from here
            c->CreateFixture(&fd);
        }
        b2MassData m;
        b->GetMassData(&m);
        c->SetMassData(&m);
        bodies[b] = c;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        b2Body* a = bodies[j->GetBodyA()];
        b2Body* b = bodies[j->GetBodyB()];
        if (j->GetType() == e_revoluteJoint) {
            auto* r = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef d;
            d.bodyA = a, d.bodyB = b;
            d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
            d.referenceAngle = r->GetReferenceAngle();
            d.enableLimit = r->IsLimitEnabled();
            d.lowerAngle = r->GetLowerLimit(), d.upperAngle = r->GetUpperLimit();
            d.enableMotor = r->IsMotorEnabled();
            d.motorSpeed = r->GetMotorSpeed(), d.maxMotorTorque = r->GetMaxMotorTorque();
            d.collideConnected = j->GetCollideConnected();
            to.CreateJoint(&d);
        } else if (j->GetType() == e_wheelJoint) {
            auto* w = static_cast<b2WheelJoint*>(j);
            b2WheelJointDef d;
            d.bodyA = a, d.bodyB = b;
            d.localAnchorA = w->GetLocalAnchorA(), d.localAnchorB = w->GetLocalAnchorB();
            d.localAxisA = w->GetLocalAxisA();
            d.enableMotor = w->IsMotorEnabled();
            d.motorSpeed = w->GetMotorSpeed(), d.maxMotorTorque = w->GetMaxMotorTorque();
            d.stiffness = w->GetStiffness(), d.damping = w->GetDamping();
            d.collideConnected = j->GetCollideConnected();
            to.CreateJoint(&d);
        } else if (j->GetType() == e_weldJoint) {
            auto* w = static_cast<b2WeldJoint*>(j);
            b2WeldJointDef d;
            d.bodyA = a, d.bodyB = b;
            d.localAnchorA = w->GetLocalAnchorA(), d.localAnchorB = w->GetLocalAnchorB();
            d.referenceAngle = w->GetReferenceAngle();
            d.collideConnected = j->GetCollideConnected();
            to.CreateJoint(&d);
        }
    }
    to.SetContactFilter(from.GetContactManager().m_contactFilter);
}

struct Session {
    std::filesystem::path dir;
    std::unique_ptr<GameSession> game;

    Session(float enemyX, int enemies) {
        dir = std::filesystem::temp_directory_path() /
              ("wr-bench-enemies-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.ads = "none";
        o.scene = "LV1";
        o.seed = 7;
        o.dataDir = (dir / "data").string();
        o.inputScript = (dir / "gas.txt").string();
        game = std::make_unique<GameSession>(o);
        game->start();
        Engine& e = game->engine();
        for (GameObject* old : e.findGameObjectsWithTag("Enemy"))
            e.destroyImmediate(*old);
        Template enemy{"World/Enemy"};
        for (int i = 0; i < enemies; ++i) {
            float x = enemyX + static_cast<float>(i % 10) * 1.6f;
            float y = 4.0f + static_cast<float>(i / 10) * 2.8f;
            e.instantiate(enemy, Vec3{x, y, 0}, Quat{});
        }
    }
    ~Session() {
        game.reset();
        std::filesystem::remove_all(dir);
    }
};

/// Switches off every component that is not a body, collider or joint, so the live world runs
/// the same physics as its raw copy (the game's own pushes and knocks would make it diverge).
void physicsOnly(Engine& e) {
    e.forEachObject([](GameObject& o) {
        for (auto& c : o.components())
            if (!dynamic_cast<Rigidbody2D*>(c.get()) && !dynamic_cast<Collider*>(c.get()) &&
                !dynamic_cast<Joint2D*>(c.get()))
                c->setEnabled(false);
    });
}

/// Median microseconds per step of `steps` steps of the live world, then of its raw copy.
std::pair<double, double> compareSteps(Engine& e) {
    auto& world = *PhysicsWorld::current();
    b2World raw(world.impl().b2().GetGravity());
    cloneWorld(world.impl().b2(), raw);
    std::vector<double> ours, plain;
    for (int i = 0; i < kCompareSteps; ++i) {
        auto a = Clock::now();
        raw.Step(kDt, 8, 3);
        plain.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    for (int i = 0; i < kCompareSteps; ++i) {
        auto a = Clock::now();
        world.physicsStep(kDt);
        ours.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    (void)e;
    return {percentile(ours, 0.5), percentile(plain, 0.5)};
}

void awakeScene(int enemies) {
    Session s(kEnemyX, enemies);
    Engine& e = s.game->engine();
    for (auto* ai : e.findObjectsOfType<AIMove>())
        ai->setEnabled(false); // all thirty stay awake
    std::vector<double> frames;
    for (int f = 0; f < kFrames; ++f) {
        auto a = Clock::now();
        s.game->run(1, false);
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    auto& b2 = PhysicsWorld::current()->impl().b2();
    std::printf("awake:  %d enemies, %d bodies, %d contacts at the end\n", enemies,
                b2.GetBodyCount(), b2.GetContactCount());
    std::printf("frame: median %.0f us, p99 %.0f us, max %.0f us over %d frames\n",
                percentile(frames, 0.5), percentile(frames, 0.99), percentile(frames, 1.0),
                kFrames);
}

void overheadAtTheCrash(int enemies) {
    Session s(kEnemyX, enemies);
    Engine& e = s.game->engine();
    for (auto* ai : e.findObjectsOfType<AIMove>())
        ai->setEnabled(false);
    s.game->run(kCrashFrame, false);
    auto& b2 = PhysicsWorld::current()->impl().b2();
    std::printf("at the crash (frame %ld): %d bodies, %d contacts\n", kCrashFrame,
                b2.GetBodyCount(), b2.GetContactCount());
    physicsOnly(e);
    auto [ours, raw] = compareSteps(e);
    std::printf("step: ours %.1f us, raw %.1f us\n", ours, raw);
    std::printf("physics overhead ratio: %.3f (%d awake enemies)\n", ours / raw, enemies);
}

void sleepingScene() {
    Session s(180, kEnemies);
    for (int f = 0; f < 400; ++f)
        s.game->run(1, false);
    auto& b2 = PhysicsWorld::current()->impl().b2();
    int enabled = 0;
    for (b2Body* b = b2.GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled()) ++enabled;
    std::printf("asleep: %d enemies 150 units away: %d bodies in the world (%d enabled), %d "
                "contacts\n",
                kEnemies, b2.GetBodyCount(), enabled, b2.GetContactCount());
}

} // namespace

int main() {
    wr::LogCapture::setEcho(false);
    awakeScene(0);
    awakeScene(kEnemies);
    overheadAtTheCrash(0);
    overheadAtTheCrash(kEnemies);
    sleepingScene();
    return 0;
}
