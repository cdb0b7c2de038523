// Physics overhead: the game's worst physics scene (a car on motorised wheel joints with 20
// parts, a 16-body rider gripping it, N enemy ragdolls that float and fall after 1 s, a 300 m
// level with a wall; the car crashes into the wall and breaks up) built twice: with raw Box2D
// and with our components in an engine. 1,000 steps of 0.02 s each; prints the median time per
// step of both and `physics overhead ratio: X` (ours / raw) for 0, 10 and 30 enemies. Both
// sides filter their pairs by the game's layer matrix (enemy ragdolls pass through one another).
//
// Run: build/bench_physics_overhead [--repeats 3]
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Log.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Both scenes step by this amount, and the engine's clock is fixed to it too, so 1,000 steps are
// 20 s of simulated time.
constexpr float kDt = 0.02f;
constexpr int kVelIters = 8;
constexpr int kPosIters = 3;
constexpr int kParts = 20;
constexpr int kSteps = 1000;
constexpr float kCrashDeadline = 3.0f; // break up at the latest at this time
constexpr float kEnemyRelease = 1.0f;  // enemies float until this time
// The wall's near face: the box is centred at kWallX + 1 with a half-width of 1, so its left side
// stands at x = 36.
constexpr float kWallX = 36.0f;
constexpr float kCarStartSpeed = 14.0f;
// The wheels hang 0.6 lower and have a radius of 0.45, so they start with their lowest point at
// 20.25, just above the plateau at y = 20.
const b2Vec2 kCarStart(-12.0f, 21.3f);

// Deterministic xorshift so every repeat builds and kicks the same way.
struct Rng {
    // The state must not be zero, because xorshift maps zero to itself and would then return the
    // same number for good.
    uint32_t s = 0x9E3779B9u;
    float next() { // [-1, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The shift keeps the top 24 bits, which a float holds exactly. They scale to [0, 2) and
        // the subtraction gives [-1, 1): 0 becomes -1 and 2^23 becomes 0.
        return (s >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
};

// Points run from left to right: an end wall, a plateau at y = 20, a slope down to y = 0 at x =
// 25, a bump 1.2 high, then the flat that carries the wall. The raw builder reverses this order
// for its chain; the engine's builder passes it on as it is.
std::vector<b2Vec2> groundProfile() {
    return {{-20.0f, 40.0f}, {-20.0f, 20.0f}, {0.0f, 20.0f}, {25.0f, 0.0f},  {28.0f, 0.0f},
            {31.0f, 1.2f},   {31.5f, 1.2f},   {32.0f, 0.0f}, {280.0f, 0.0f}, {280.0f, 20.0f}};
}

// A limb is a box from p0 to p1; a head is a circle. Both scenes share this geometry.
struct LimbSpec {
    // For a head both points are the circle's centre and only the radius counts; for a box the
    // radius is unused.
    b2Vec2 p0, p1;
    float halfWidth;
    bool head;
    float radius;
};
struct HingeSpec {
    // Limbs must keep their place in the list, because both builders use these indices on body
    // lists filled in the same order.
    int parent, child; // indices into the limb list
    b2Vec2 anchor;
    float lo, hi; // radians, child angle minus parent angle
};
struct RagdollSpec {
    std::vector<LimbSpec> limbs;
    std::vector<HingeSpec> hinges;
    // Runs in parallel with gripAt: entry i of one belongs to entry i of the other.
    std::vector<int> hands; // limbs that grip the chassis
    std::vector<b2Vec2> gripAt;
    float density;
};

// Poses the rider from the chassis centre upwards. Neighbouring limbs share an end point, which is
// also the hinge's anchor, so the joints start without a gap to pull shut. The result is 4 trunk
// limbs plus 6 for each side, 16 in all, with 15 hinges.
RagdollSpec riderSpec(b2Vec2 chassis) {
    RagdollSpec r;
    r.density = 1.0f;
    // The upper tiles reach 0.3 + 0.1 = 0.4 above the chassis centre, so the seat point at 0.45
    // starts the rider clear of them.
    b2Vec2 top = chassis + b2Vec2(0.0f, 0.45f);
    b2Vec2 hipLo = top + b2Vec2(-0.6f, 0.02f);
    b2Vec2 hip = hipLo + b2Vec2(0.0f, 0.2f);
    b2Vec2 waist = hip + b2Vec2(0.05f, 0.3f);
    b2Vec2 shoulder = waist + b2Vec2(0.05f, 0.35f);
    b2Vec2 headC = shoulder + b2Vec2(0.05f, 0.27f);
    b2Vec2 elbow = shoulder + b2Vec2(0.3f, -0.15f);
    b2Vec2 wrist = elbow + b2Vec2(0.3f, -0.05f);
    b2Vec2 fingers = wrist + b2Vec2(0.12f, 0.0f);
    b2Vec2 knee = hip + b2Vec2(0.45f, 0.05f);
    b2Vec2 ankle = knee + b2Vec2(0.1f, -0.2f);
    b2Vec2 toe = ankle + b2Vec2(0.2f, 0.0f);
    r.limbs = {{hipLo, hip, 0.12f, false, 0},
               {hip, waist, 0.1f, false, 0},
               {waist, shoulder, 0.12f, false, 0},
               {headC, headC, 0, true, 0.17f}};
    // The neck hinge sits 0.1 above the shoulder, level with the head's lowest point: centre at
    // 0.27 less the radius of 0.17.
    r.hinges = {{0, 1, hip, -0.5f, 0.5f},
                {1, 2, waist, -0.5f, 0.5f},
                {2, 3, shoulder + b2Vec2(0.03f, 0.1f), -0.6f, 0.6f}};
    // Both sides are built at the same coordinates, so left and right limbs overlap fully. This
    // works only because each builder stops a ragdoll's limbs from colliding with one another.
    for (int side = 0; side < 2; ++side) {
        // Taken before the side's limbs are added: 4 for the first side and 10 for the second, so
        // the hands are limbs 6 and 12.
        int base = static_cast<int>(r.limbs.size());
        r.limbs.push_back({shoulder, elbow, 0.05f, false, 0});
        r.limbs.push_back({elbow, wrist, 0.045f, false, 0});
        r.limbs.push_back({wrist, fingers, 0.05f, false, 0});
        r.hinges.push_back({2, base, shoulder, -2.5f, 2.5f});
        r.hinges.push_back({base, base + 1, elbow, -2.2f, 0.0f});
        r.hinges.push_back({base + 1, base + 2, wrist, -0.8f, 0.8f});
        r.hands.push_back(base + 2);
        // The hand is 0.12 long, so the grip lies at its middle.
        r.gripAt.push_back(fingers - b2Vec2(0.06f, 0.0f));
        r.limbs.push_back({hip, knee, 0.07f, false, 0});
        r.limbs.push_back({knee, ankle, 0.055f, false, 0});
        r.limbs.push_back({ankle, toe, 0.04f, false, 0});
        r.hinges.push_back({0, base + 3, hip, -1.8f, 0.5f});
        r.hinges.push_back({base + 3, base + 4, knee, 0.0f, 2.4f});
        r.hinges.push_back({base + 4, base + 5, ankle, -0.6f, 0.6f});
    }
    return r;
}

// Builds a lighter figure of 10 limbs and 9 hinges: torso, head and four limbs for each side. The
// hands list stays empty, so the builders' grip loops do nothing for it.
RagdollSpec enemySpec(b2Vec2 hip) {
    RagdollSpec r;
    r.density = 0.5f;
    b2Vec2 neck = hip + b2Vec2(0.0f, 0.6f);
    r.limbs = {{hip, neck, 0.12f, false, 0},
               {neck + b2Vec2(0.0f, 0.2f), neck + b2Vec2(0.0f, 0.2f), 0, true, 0.16f}};
    r.hinges = {{0, 1, neck, -0.6f, 0.6f}};
    // The sign mirrors the x offsets, so unlike the rider's, these arms and legs spread to both
    // sides.
    for (float side : {-1.0f, 1.0f}) {
        b2Vec2 elbow = neck + b2Vec2(0.25f * side, -0.2f);
        b2Vec2 hand = elbow + b2Vec2(0.2f * side, -0.2f);
        b2Vec2 knee = hip + b2Vec2(0.12f * side, -0.4f);
        b2Vec2 foot = knee + b2Vec2(0.0f, -0.4f);
        int base = static_cast<int>(r.limbs.size());
        r.limbs.push_back({neck, elbow, 0.05f, false, 0});
        r.limbs.push_back({elbow, hand, 0.045f, false, 0});
        r.limbs.push_back({hip, knee, 0.065f, false, 0});
        r.limbs.push_back({knee, foot, 0.055f, false, 0});
        r.hinges.push_back({0, base, neck, -2.5f, 2.5f});
        r.hinges.push_back({base, base + 1, elbow, -2.2f, 2.2f});
        r.hinges.push_back({0, base + 2, hip, -1.5f, 1.5f});
        r.hinges.push_back({base + 2, base + 3, knee, -2.2f, 2.2f});
    }
    return r;
}

// Places the enemies in rows of ten, all before the wall. Enemy 0 has its hip at (22, 3); enemy 29
// is row 2, column 9, at x = 22 + 11.7 + 0.8 = 34.5 and y = 8.
b2Vec2 enemyHip(int i) {
    int row = i / 10, col = i % 10;
    return {kWallX - 14.0f + 1.3f * col + 0.4f * row, 3.0f + 2.5f * row};
}

// Two rows of ten tiles, in chassis coordinates. Centres run from -1.35 to 1.35 in steps of 0.3,
// the tile's width, so a row covers the 3 m core from end to end; tiles 0.2 high at +-0.3 touch
// the core's faces at +-0.2.
b2Vec2 partCentre(int i) {
    return {-1.35f + 0.3f * (i % 10), i < 10 ? 0.3f : -0.3f};
}

struct Result {
    // The raw run stores 1,000 times and the engine's run 999, because its first step falls in the
    // untimed opening frame.
    std::vector<double> stepUs;
    std::vector<double> contacts; // Box2D contacts after each step
    bool crashed = false;
    // False after a crash means that the deadline broke the car, not the wall.
    bool crashByContact = false;
    int freedParts = 0;
    int bodies = 0;
    // Taken at the crash, before the parts fly off.
    float carX = 0;
};

// ================================================================ raw Box2D

namespace raw {

// Each value is a single bit whose position indexes Filters::mask. The order must match the layer
// array in filtersFromLayers.
enum Category : uint16 { kGround = 1, kCar = 2, kRider = 4, kEnemy = 8, kPart = 16 };
constexpr int kCategories = 5;

/// Which categories each category meets: read from the game's layer matrix (see
/// filtersFromLayers), so the raw scene filters its pairs as the engine's does.
struct Filters {
    std::array<uint16, kCategories> mask{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    // Box2D looks at the group first: two fixtures with the same negative group never collide.
    // Otherwise each one's mask must accept the other's category.
    b2Filter of(uint16 category, int16 group = 0) const {
        b2Filter f;
        f.categoryBits = category;
        // The category must have exactly one bit set. Its position is the index: kEnemy is 8, so
        // it reads mask[3].
        f.maskBits = mask[static_cast<size_t>(std::countr_zero(category))];
        f.groupIndex = group;
        return f;
    }
};
// Kept in the body's user data, which Box2D starts at 0, so a body without a tag reads as
// kTagNone.
enum Tag : uintptr_t { kTagNone = 0, kTagWall = 1, kTagCar = 2 };

// The world owns the bodies, fixtures and joints; the pointers here only borrow them and must be
// dropped once their target is destroyed.
struct Scene {
    b2World world{b2Vec2(0.0f, -9.81f)};
    Filters filters;
    b2Body* chassis = nullptr;
    std::vector<b2Fixture*> partFixtures;
    std::vector<b2Joint*> grips;
    std::vector<b2WheelJoint*> wheelJoints;
    std::vector<b2Body*> enemyBodies;
    int freedParts = 0;
};

struct CrashListener : b2ContactListener {
    bool hit = false;
    // Box2D calls this inside Step, while the world is locked and bodies can't be created or
    // destroyed. So it only sets a flag, and run breaks the car up after the step.
    void BeginContact(b2Contact* c) override {
        uintptr_t a = c->GetFixtureA()->GetBody()->GetUserData().pointer;
        uintptr_t b = c->GetFixtureB()->GetBody()->GetUserData().pointer;
        // Box2D doesn't promise which fixture comes first, so both orders are tested.
        if ((a == kTagWall && b == kTagCar) || (a == kTagCar && b == kTagWall)) hit = true;
    }
};

void buildGround(Scene& s) {
    b2BodyDef bd;
    b2Body* ground = s.world.CreateBody(&bd);
    auto profile = groundProfile();
    std::reverse(profile.begin(), profile.end()); // one-sided chain, solid side up
    b2ChainShape chain;
    // The chain's ghost vertices continue each end segment in a straight line. After the reversal
    // the first point is (280, 20) and the second (280, 0), which puts prev at (280, 40).
    b2Vec2 prev = profile.front() + (profile.front() - profile[1]);
    b2Vec2 next = profile.back() + (profile.back() - profile[profile.size() - 2]);
    chain.CreateChain(profile.data(), static_cast<int32>(profile.size()), prev, next);
    b2FixtureDef fd;
    // CreateFixture clones the shape, so a local one is enough here and in the builders below.
    fd.shape = &chain;
    fd.friction = 0.8f;
    fd.filter = s.filters.of(kGround);
    ground->CreateFixture(&fd);
    b2BodyDef wd;
    wd.position.Set(kWallX + 1.0f, 5.0f);
    wd.userData.pointer = kTagWall;
    b2Body* wall = s.world.CreateBody(&wd);
    b2PolygonShape box;
    box.SetAsBox(1.0f, 5.0f);
    b2FixtureDef wf;
    wf.shape = &box;
    wf.friction = 0.8f;
    wf.filter = s.filters.of(kGround);
    wall->CreateFixture(&wf);
}

// Builds the chassis as one body carrying the core and 20 tiles as fixtures, with two wheel bodies
// on sprung joints. The tiles become bodies of their own only in breakApart.
void buildCar(Scene& s) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = kCarStart;
    bd.linearVelocity.Set(kCarStartSpeed, 0.0f);
    bd.userData.pointer = kTagCar;
    s.chassis = s.world.CreateBody(&bd);
    b2PolygonShape core;
    core.SetAsBox(1.5f, 0.2f);
    b2FixtureDef fd;
    fd.shape = &core;
    fd.density = 2.0f;
    fd.friction = 0.6f;
    fd.filter = s.filters.of(kCar);
    s.chassis->CreateFixture(&fd);
    for (int i = 0; i < kParts; ++i) {
        b2PolygonShape tile;
        // The tile's offset is baked into the shape's vertices, and breakApart reads it back as
        // the shape's centroid.
        tile.SetAsBox(0.15f, 0.1f, partCentre(i), 0.0f);
        b2FixtureDef pf;
        pf.shape = &tile;
        pf.density = 0.5f;
        pf.friction = 0.6f;
        pf.filter = s.filters.of(kCar);
        s.partFixtures.push_back(s.chassis->CreateFixture(&pf));
    }
    for (float side : {-1.1f, 1.1f}) {
        b2BodyDef wb;
        wb.type = b2_dynamicBody;
        wb.position = kCarStart + b2Vec2(side, -0.6f);
        // The wheels start at the chassis's speed, so the joints have no difference to absorb on
        // the first step.
        wb.linearVelocity.Set(kCarStartSpeed, 0.0f);
        // Wheels count as the car: their front edge at 1.1 + 0.45 = 1.55 lies ahead of the
        // chassis's 1.5 and can reach the wall first.
        wb.userData.pointer = kTagCar;
        b2Body* wheel = s.world.CreateBody(&wb);
        b2CircleShape c;
        c.m_radius = 0.45f;
        b2FixtureDef wf;
        wf.shape = &c;
        wf.density = 1.0f;
        wf.friction = 0.9f;
        wf.filter = s.filters.of(kCar);
        wheel->CreateFixture(&wf);
        b2WheelJointDef jd;
        // The axis points straight up, so the wheel springs vertically. A joint's bodies don't
        // collide by default, which matters because the wheels overlap the lower tiles.
        jd.Initialize(s.chassis, wheel, wheel->GetPosition(), b2Vec2(0.0f, 1.0f));
        jd.enableMotor = true;
        // Negative is clockwise, which rolls the car to the right. At a radius of 0.45 the motor
        // aims for 27 m/s, within its torque limit.
        jd.motorSpeed = -60.0f;
        jd.maxMotorTorque = 150.0f;
        // Turns 4 Hz and a damping ratio of 0.7 into stiffness and damping using the two bodies'
        // masses, so both need their fixtures before this call.
        b2LinearStiffness(jd.stiffness, jd.damping, 4.0f, 0.7f, s.chassis, wheel);
        s.wheelJoints.push_back(static_cast<b2WheelJoint*>(s.world.CreateJoint(&jd)));
    }
}

// Returns the bodies in limb order, as the hinge and hand indices require. A negative group keeps
// the limbs from colliding with one another. A spec with hands needs the chassis to exist already.
std::vector<b2Body*> buildRagdoll(Scene& s, const RagdollSpec& r, uint16 category, int16 group) {
    std::vector<b2Body*> bodies;
    for (const LimbSpec& l : r.limbs) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef fd;
        if (l.head) {
            bd.position = l.p0;
            circle.m_radius = l.radius;
            fd.shape = &circle;
        } else {
            b2Vec2 d = l.p1 - l.p0;
            // The box is centred between the end points and turned along them. SetAsBox takes half
            // extents, so a limb 0.2 long gets 0.1.
            bd.position = 0.5f * (l.p0 + l.p1);
            bd.angle = std::atan2(d.y, d.x);
            box.SetAsBox(0.5f * d.Length(), l.halfWidth);
            fd.shape = &box;
        }
        b2Body* body = s.world.CreateBody(&bd);
        fd.density = r.density;
        fd.friction = 0.6f;
        fd.filter = s.filters.of(category, group);
        body->CreateFixture(&fd);
        bodies.push_back(body);
    }
    for (const HingeSpec& h : r.hinges) {
        b2RevoluteJointDef jd;
        // Initialize stores the present angle between the bodies as the reference, so the limits
        // count from the pose as built: the rider's elbow, with -2.2 to 0, starts at its upper
        // stop.
        jd.Initialize(bodies[h.parent], bodies[h.child], h.anchor);
        jd.enableLimit = true;
        jd.lowerAngle = h.lo;
        jd.upperAngle = h.hi;
        s.world.CreateJoint(&jd);
    }
    for (size_t i = 0; i < r.hands.size(); ++i) {
        b2RevoluteJointDef grip;
        grip.Initialize(s.chassis, bodies[r.hands[i]], r.gripAt[i]);
        s.grips.push_back(s.world.CreateJoint(&grip));
    }
    return bodies;
}

// Replaces each tile fixture with a body at the same place and speed plus a random kick, then
// frees the rider and cuts the motors. It must run between steps, since a locked world refuses
// such changes.
void breakApart(Scene& s, Rng& rng) {
    const b2Transform xf = s.chassis->GetTransform();
    for (b2Fixture* f : s.partFixtures) {
        b2Vec2 localC = static_cast<const b2PolygonShape*>(f->GetShape())->m_centroid;
        b2PolygonShape shape;
        // Centred this time, because the new body's origin is the tile's own centre.
        shape.SetAsBox(0.15f, 0.1f);
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = b2Mul(xf, localC);
        bd.angle = s.chassis->GetAngle();
        // The chassis's velocity at the tile's position, so its spin is passed on as well.
        b2Vec2 v = s.chassis->GetLinearVelocityFromWorldPoint(bd.position);
        // The kick lies in [-4, 4) sideways and [1, 7) upwards, so it never pushes a part down.
        bd.linearVelocity = v + b2Vec2(4.0f * rng.next(), 4.0f + 3.0f * rng.next());
        bd.angularVelocity = 10.0f * rng.next();
        b2Body* part = s.world.CreateBody(&bd);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 0.5f;
        fd.friction = 0.6f;
        fd.filter = s.filters.of(kPart);
        part->CreateFixture(&fd);
        // Goes last for each tile, since the centroid was read from this fixture's shape.
        s.chassis->DestroyFixture(f);
        ++s.freedParts;
    }
    // The fixtures are gone, so these pointers must not outlive the loop; the same holds for the
    // grips below.
    s.partFixtures.clear();
    for (b2Joint* j : s.grips)
        s.world.DestroyJoint(j);
    s.grips.clear();
    for (b2WheelJoint* j : s.wheelJoints)
        j->EnableMotor(false);
}

// Builds the scene and times each step alone, breaking the car up once. With no enemies it ends
// with 41 bodies: ground, wall, chassis, 2 wheels, 16 rider limbs and 20 parts. Each enemy adds
// 10.
Result run(int enemies, const Filters& filters) {
    Result r;
    Scene s;
    s.filters = filters;
    CrashListener listener;
    s.world.SetContactListener(&listener);
    buildGround(s);
    buildCar(s);
    // Needs the chassis from buildCar, both for the pose and for the grips. Group -1 is the
    // rider's own; enemy i takes -2 - i, so no two ragdolls share a group and their meetings are
    // left to the masks.
    buildRagdoll(s, riderSpec(s.chassis->GetPosition()), kRider, -1);
    for (int i = 0; i < enemies; ++i)
        for (b2Body* b :
             buildRagdoll(s, enemySpec(enemyHip(i)), kEnemy, static_cast<int16>(-2 - i))) {
            b->SetGravityScale(0.0f);
            s.enemyBodies.push_back(b);
        }
    // A new generator for each run, so all repeats get the same kicks.
    Rng rng;
    r.stepUs.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        // Adding 0.5 rounds the quotient, so a float result just under 50 still gives step 50.
        if (i == static_cast<int>(kEnemyRelease / kDt + 0.5f))
            for (b2Body* b : s.enemyBodies) {
                b->SetGravityScale(1.0f);
                // A floating body may have gone to sleep, and changing its gravity scale doesn't
                // wake it in Box2D; without this it would stay in the air.
                b->SetAwake(true);
            }
        auto a = Clock::now();
        s.world.Step(kDt, kVelIters, kPosIters);
        r.stepUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
        r.contacts.push_back(s.world.GetContactCount());
        // (i + 1) * kDt is the time at the end of this step. The small margin absorbs float error,
        // so the deadline of 3 s falls on i = 149.
        if (!r.crashed && (listener.hit || (i + 1) * kDt >= kCrashDeadline - 1e-4f)) {
            r.crashed = true;
            r.crashByContact = listener.hit;
            r.carX = s.chassis->GetPosition().x;
            breakApart(s, rng);
        }
    }
    r.freedParts = s.freedParts;
    r.bodies = s.world.GetBodyCount();
    return r;
}

} // namespace raw

// ================================================================ our layer

namespace ours {

using namespace wr;

Vec2 v(b2Vec2 p) {
    return {p.x, p.y};
}

/// Notes the car's first contact with an object tagged "WALL".
class CrashSensor : public Component {
  public:
    // Points at Scene::hit and must be set before the first contact, as it is written without a
    // check. The chassis and both wheels share the one flag.
    bool* hit = nullptr;
    void onCollisionBegin(const Collision& c) override {
        if (c.gameObject->compareTag("WALL")) *hit = true;
    }
};

// Borrowed pointers to objects and components that live in the engine.
struct Scene {
    GameObject* car = nullptr;
    std::vector<GameObject*> parts;
    std::vector<WheelJoint2D*> wheels;
    std::vector<HingeJoint2D*> grips;
    std::vector<Rigidbody2D*> enemyBodies;
    bool hit = false;
    int freedParts = 0;
};

// Gives an object a body set up like the raw ones: mass taken automatically, no angular damping,
// and a starting velocity. breakApart uses it too, to turn a tile into a body.
Rigidbody2D& body(GameObject& o, Vec2 velocity = {}) {
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setUseAutoMass(true);
    rb.setAngularDrag(0);
    rb.setVelocity(velocity);
    return rb;
}

void buildGround(Engine& e) {
    GameObject& g = e.createObject("Ground");
    g.setLayer(Layers::nameToLayer("Ground"));
    std::vector<Vec2> pts;
    for (b2Vec2 p : groundProfile())
        pts.push_back(v(p));
    auto& edge = g.addComponent<EdgeCollider2D>();
    edge.setOneSided(true);
    edge.setFriction(0.8f);
    edge.setPoints(pts);
    GameObject& wall = e.createObject("Wall");
    wall.setTag("WALL");
    wall.setLayer(Layers::nameToLayer("Ground"));
    wall.transform().setPosition({kWallX + 1.0f, 5.0f, 0});
    auto& box = wall.addComponent<BoxCollider2D>();
    box.setFriction(0.8f);
    // Sizes here are full widths, where the raw scene gives half extents: {2, 10} matches
    // SetAsBox(1, 5).
    box.setSize({2, 10});
}

void buildCar(Engine& e, Scene& s) {
    int carLayer = Layers::nameToLayer("Car");
    GameObject& car = e.createObject("Car");
    car.setLayer(carLayer);
    car.transform().setPosition(v(kCarStart));
    body(car, {kCarStartSpeed, 0});
    auto& core = car.addComponent<BoxCollider2D>();
    core.setDensity(2);
    core.setFriction(0.6f);
    core.setSize({3, 0.4f});
    car.addComponent<CrashSensor>().hit = &s.hit;
    for (int i = 0; i < kParts; ++i) {
        // A tile is a child with a collider but no body of its own, the counterpart of a fixture
        // on the raw chassis.
        GameObject& part = e.createObject("Part" + std::to_string(i), &car);
        part.setLayer(carLayer);
        part.transform().setLocalPosition(v(partCentre(i)));
        auto& tile = part.addComponent<BoxCollider2D>();
        tile.setDensity(0.5f);
        tile.setFriction(0.6f);
        tile.setSize({0.3f, 0.2f});
        s.parts.push_back(&part);
    }
    for (float side : {-1.1f, 1.1f}) {
        GameObject& wheel = e.createObject("Wheel", &car);
        wheel.setLayer(carLayer);
        wheel.transform().setLocalPosition({side, -0.6f, 0});
        Rigidbody2D& wrb = body(wheel, {kCarStartSpeed, 0});
        auto& c = wheel.addComponent<CircleCollider2D>();
        c.setFriction(0.9f);
        c.setRadius(0.45f);
        wheel.addComponent<CrashSensor>().hit = &s.hit;
        auto& j = car.addComponent<WheelJoint2D>();
        j.setAnchor({side, -0.6f});
        // Damping ratio 0.7, frequency 4 and an axis at 90 degrees: the same spring and upright
        // axis as the raw joint.
        j.setSuspension({0.7f, 4.0f, 90.0f});
        // The motor speed is in degrees here: -60 rad/s becomes about -3438.
        j.setMotor({-60.0f * kRadToDeg, 150.0f});
        j.setConnectedBody(&wrb);
        s.wheels.push_back(&j);
    }
    s.car = &car;
}

// Mirrors the raw builder, with the list of bodies again in limb order. Instead of a negative
// group, every pair of limbs is told to ignore each other: 120 pairs for the rider's 16 limbs.
std::vector<Rigidbody2D*> buildRagdoll(Engine& e, Scene& s, const RagdollSpec& r,
                                       const std::string& name, int layer) {
    GameObject& root = e.createObject(name);
    root.setLayer(layer);
    std::vector<GameObject*> limbs;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider*> colliders;
    for (const LimbSpec& l : r.limbs) {
        GameObject& o = e.createObject("Limb", &root);
        o.setLayer(layer);
        Collider* c;
        if (l.head) {
            o.transform().setPosition(v(l.p0));
            bodies.push_back(&body(o));
            auto& circle = o.addComponent<CircleCollider2D>();
            circle.setRadius(l.radius);
            c = &circle;
        } else {
            b2Vec2 d = l.p1 - l.p0;
            o.transform().setPosition(v(0.5f * (l.p0 + l.p1)));
            o.transform().setAngle(std::atan2(d.y, d.x) * kRadToDeg);
            bodies.push_back(&body(o));
            auto& box = o.addComponent<BoxCollider2D>();
            box.setSize({d.Length(), 2 * l.halfWidth});
            c = &box;
        }
        c->setDensity(r.density);
        c->setFriction(0.6f);
        colliders.push_back(c);
        limbs.push_back(&o);
    }
    // A ragdoll's limbs never collide with each other.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t k = i + 1; k < colliders.size(); ++k)
            Physics2D::ignoreCollision(*colliders[i], *colliders[k]);
    for (const HingeSpec& h : r.hinges) {
        auto& j = limbs[h.child]->addComponent<HingeJoint2D>();
        // The hinge sits on the child, so the world anchor is converted to the child's local
        // space. The limb must already have its position and angle.
        j.setAnchor(limbs[h.child]->transform().inverseTransformPoint(v(h.anchor)).xy());
        j.setUseLimits(true);
        // Changing the sign also swaps the ends, so the lower limit stays first: a knee with 0 to
        // 2.4 rad becomes about -137.5 to 0 degrees.
        j.setLimits({-h.hi * kRadToDeg, -h.lo * kRadToDeg}); // our hinge measures parent - child
        j.setConnectedBody(bodies[h.parent]);
    }
    for (size_t i = 0; i < r.hands.size(); ++i) {
        GameObject& hand = *limbs[r.hands[i]];
        auto& grip = hand.addComponent<HingeJoint2D>();
        grip.setAnchor(hand.transform().inverseTransformPoint(v(r.gripAt[i])).xy());
        // Needs the car in the scene, so buildCar must run before the rider is built.
        grip.setConnectedBody(s.car->getComponent<Rigidbody2D>());
        s.grips.push_back(&grip);
    }
    return bodies;
}

// The break-apart: every part gets its own body and flies off; the rider lets go.
void breakApart(Scene& s, Rng& rng) {
    auto* chassis = s.car->getComponent<Rigidbody2D>();
    for (GameObject* part : s.parts) {
        Vec2 at = part->transform().position().xy();
        // Same kick ranges as in the raw scene, added to the chassis's velocity at the part's
        // position.
        Vec2 vel =
            chassis->getPointVelocity(at) + Vec2{4.0f * rng.next(), 4.0f + 3.0f * rng.next()};
        float spin = 10.0f * rng.next() * kRadToDeg;
        // The part keeps its object and collider and only gains a body, where the raw scene makes
        // a new fixture.
        auto& rb = body(*part, vel);
        rb.setAngularVelocity(spin);
        ++s.freedParts;
    }
    for (HingeJoint2D* g : s.grips)
        g->setEnabled(false);
    for (WheelJoint2D* w : s.wheels)
        w->setUseMotor(false);
}

// Runs the same scene through the engine. wholeFrames chooses what is timed: the full engine
// frame, or the physics step alone, which is what the ratio compares with raw Box2D.
Result run(int enemies, bool wholeFrames) {
    Result r;
    Engine e(std::make_unique<FixedClock>(kDt));
    auto& world = e.addSystem<PhysicsWorld>(e);
    Scene s;
    buildGround(e);
    buildCar(e, s);
    buildRagdoll(e, s, riderSpec(kCarStart), "Rider", Layers::nameToLayer("Player"));
    for (int i = 0; i < enemies; ++i)
        for (Rigidbody2D* b :
             buildRagdoll(e, s, enemySpec(enemyHip(i)), "Enemy" + std::to_string(i),
                          Layers::nameToLayer("Enemy"))) {
            b->setGravityScale(0);
            s.enemyBodies.push_back(b);
        }
    e.frame(); // first frame: start moments, one physics step as part of the frame
    r.stepUs.reserve(kSteps);
    Rng rng;
    // Starts at 1 because the opening frame already took a step, so the release and the deadline
    // fall on the same step numbers as in the raw run.
    for (int i = 1; i < kSteps; ++i) {
        if (i == static_cast<int>(kEnemyRelease / kDt + 0.5f))
            for (Rigidbody2D* b : s.enemyBodies)
                b->setGravityScale(1);
        auto a = Clock::now();
        if (wholeFrames)
            e.frame();
        else
            world.physicsStep(kDt);
        r.stepUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
        r.contacts.push_back(world.impl().b2().GetContactCount());
        if (!r.crashed && (s.hit || (i + 1) * kDt >= kCrashDeadline - 1e-4f)) {
            r.crashed = true;
            r.crashByContact = s.hit;
            r.carX = s.car->transform().position().x;
            breakApart(s, rng);
        }
    }
    r.freedParts = s.freedParts;
    // main compares this with the raw world's count, so both scenes must create the same number of
    // bodies.
    r.bodies = world.bodyCount();
    return r;
}

} // namespace ours

/// The raw scene's pair filters from the game's layer matrix: each raw category stands for the
/// layer its counterpart in the engine's scene takes (the freed parts keep the car's layer).
raw::Filters filtersFromLayers() {
    using namespace wr;
    // This engine lives only for the call; the masks leave it as plain bits.
    Engine e(std::make_unique<FixedClock>(kDt));
    e.addSystem<PhysicsWorld>(e);
    // Entry i stands for category bit i. "Car" appears twice, for kCar and for kPart.
    const std::array<int, raw::kCategories> layer{
        Layers::nameToLayer("Ground"), Layers::nameToLayer("Car"), Layers::nameToLayer("Player"),
        Layers::nameToLayer("Enemy"), Layers::nameToLayer("Car")};
    raw::Filters f;
    for (size_t i = 0; i < layer.size(); ++i) {
        // Clears the default that accepts everything, so only pairs allowed by the matrix get a
        // bit. Every pair is looked up from both sides, as Box2D needs both masks to agree.
        f.mask[i] = 0;
        for (size_t k = 0; k < layer.size(); ++k)
            if (!Physics2D::getIgnoreLayerCollision(layer[i], layer[k]))
                f.mask[i] = static_cast<uint16>(f.mask[i] | (1u << k));
    }
    return f;
}

// Sorts its own copy, so the caller's samples keep their order. For an even count it takes the
// upper of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int repeats = 3;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc) repeats = std::atoi(argv[++i]);
    wr::LogCapture::setEcho(false);
    const raw::Filters filters = filtersFromLayers();
    std::printf("# scene: the crash model (car, rider, N enemies), build %s, 1 thread\n",
                WR_BUILD_TYPE);
    std::printf(
        "# %d steps of %.2f s, %d/%d iterations, %d repeats; median microseconds per step\n",
        kSteps, kDt, kVelIters, kPosIters, repeats);
    std::printf("%-8s %7s %9s %9s %10s %7s %13s %s\n", "enemies", "bodies", "raw_us", "ours_us",
                "frame_us", "ratio", "contacts", "crash (raw / ours)");
    bool ok = true;
    for (int n : {0, 10, 30}) {
        // Samples from all repeats are pooled before the median is taken, so with 3 repeats the
        // raw figure rests on 3,000 steps.
        std::vector<double> rawAll, oursAll, frameAll, rawContacts, oursContacts;
        Result rawLast, oursLast;
        for (int rep = 0; rep < repeats; ++rep) {
            // The three runs alternate within each repeat, so a slow spell of the machine touches
            // all of them and not just one side of the ratio.
            rawLast = raw::run(n, filters);
            oursLast = ours::run(n, false);
            // Only the times of this run are used; the crash check below looks at the other two.
            Result frames = ours::run(n, true);
            rawAll.insert(rawAll.end(), rawLast.stepUs.begin(), rawLast.stepUs.end());
            rawContacts.insert(rawContacts.end(), rawLast.contacts.begin(), rawLast.contacts.end());
            oursContacts.insert(oursContacts.end(), oursLast.contacts.begin(),
                                oursLast.contacts.end());
            oursAll.insert(oursAll.end(), oursLast.stepUs.begin(), oursLast.stepUs.end());
            frameAll.insert(frameAll.end(), frames.stepUs.begin(), frames.stepUs.end());
        }
        double rawMed = median(rawAll), oursMed = median(oursAll);
        std::printf("%-8d %7d %9.1f %9.1f %10.1f %7.3f %6.0f/%-6.0f %s x=%.1f / %s x=%.1f\n", n,
                    oursLast.bodies, rawMed, oursMed, median(frameAll), oursMed / rawMed,
                    median(rawContacts), median(oursContacts),
                    rawLast.crashByContact ? "wall" : "deadline", rawLast.carX,
                    oursLast.crashByContact ? "wall" : "deadline", oursLast.carX);
        std::printf("physics overhead ratio: %.3f (%d enemies)\n", oursMed / rawMed, n);
        // The ratio means something only if both sides simulated the same crash: all 20 parts
        // freed on each and equal body counts. A mismatch is reported and the remaining enemy
        // counts still run.
        if (oursLast.freedParts != kParts || rawLast.freedParts != kParts || !oursLast.crashed ||
            oursLast.bodies != rawLast.bodies) {
            std::fprintf(stderr, "FAIL %d enemies: parts %d/%d, bodies %d/%d\n", n,
                         oursLast.freedParts, rawLast.freedParts, oursLast.bodies, rawLast.bodies);
            ok = false;
        }
    }
    // The exit code tells whether the scenes matched, not whether the ratio was good.
    return ok ? 0 : 1;
}
