/*
 * Builds a self-contained Box2D world in a constructor and then advances it by one fixed step per
 * call. The contact listener only raises a flag while the world is stepping; step() reads that
 * flag afterwards, together with a deadline, and breaks the car apart at most once. The builders
 * leave raw pointers to the chassis, its tiles, the grip joints and the wheel joints in members,
 * and the break-up uses them to take the car to pieces. The ground comes first, then the car, then
 * the rider, who is placed from the chassis position and jointed to it.
 */
#pragma once
// The raw Box2D model of the first level's crash (the team's reference scene, no enemies): a
// ~300 m ground with a downhill start, a kicker and a wall; a car of a chassis, 2 motorised
// wheels and 20 part tiles; a 16-body rider gripping it. When the chassis touches the wall (or
// at 3 s) the 20 tiles become free bodies and the rider lets go. Fixed steps of 0.02 s, 8/3
// iterations. No game code: the yardstick the game's own crash is measured against.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace bench::reference {

constexpr float kDt = 0.02f;
constexpr int kVelIters = 8;
constexpr int kPosIters = 3;
constexpr int kParts = 20;
constexpr float kCrashDeadline = 3.0f;
// The wall's near face, not its centre.
constexpr float kWallX = 36.0f;

// These bits only label fixtures: no fixture sets maskBits, so Box2D's default mask lets every
// category collide with every other.
enum Category : uint16 { kGround = 0x0001, kCar = 0x0002, kRider = 0x0004, kPart = 0x0010 };
// Kept in a body's user data so the listener can tell bodies apart; ground, rider and loose parts
// stay at the default 0.
enum Tag : uintptr_t { kTagNone = 0, kTagWall = 1, kTagCar = 2 };

/// Deterministic xorshift so every repeat kicks the parts the same way.
struct Rng {
    // Must not be zero, because xorshift would then return zero bits forever.
    uint32_t s = 0x9E3779B9u;
    float next() { // [-1, 1)
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The top 24 bits fit a float exactly. They scale to [0, 2) and shift to [-1, 1), so 0
        // gives -1 and 16777215 gives just under 1.
        return (s >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
};

struct CrashListener : b2ContactListener {
    bool hit = false;
    // Runs inside world_.Step, when the world is locked and bodies can't be created or destroyed,
    // so it only records the hit. Box2D may report the pair in either order, hence both tests.
    void BeginContact(b2Contact* c) override {
        uintptr_t a = c->GetFixtureA()->GetBody()->GetUserData().pointer;
        uintptr_t b = c->GetFixtureB()->GetBody()->GetUserData().pointer;
        if ((a == kTagWall && b == kTagCar) || (a == kTagCar && b == kTagWall)) hit = true;
    }
};

/// The scene and its run state; build() once, then step() until done.
class Scene {
  public:
    Scene() {
        // The world keeps this pointer, so a Scene must stay at one address while it is stepped.
        world_.SetContactListener(&listener_);
        buildGround();
        // The wheels start at y = 21.3 - 0.6 = 20.7 with radius 0.45, so they drop 0.25 m onto the
        // plateau at y = 20.
        buildCar(b2Vec2(-12.0f, 21.3f), 14.0f);
        buildRider();
    }
    b2World& world() { return world_; }
    /// One fixed step; true on the step that broke the car apart.
    bool step(int index) {
        world_.Step(kDt, kVelIters, kPosIters);
        // Time comes from the zero-based index rather than a running sum, so callers must pass
        // consecutive indices. Index 149 gives 3.0 s; the small slack below stops float rounding
        // from delaying the deadline by a step.
        float after = (index + 1) * kDt;
        if (crashed_ || !(listener_.hit || after >= kCrashDeadline - 1e-4f)) return false;
        crashed_ = true;
        breakApart();
        return true;
    }

  private:
    // Lays a box along p0 to p1 by centring it on the midpoint and turning its local x axis to the
    // segment. The points must differ, or the box has no length.
    b2Body* limb(b2Vec2 p0, b2Vec2 p1, float halfWidth) {
        b2Vec2 d = p1 - p0;
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = 0.5f * (p0 + p1);
        bd.angle = std::atan2(d.y, d.x);
        b2Body* body = world_.CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(0.5f * d.Length(), halfWidth);
        addRiderFixture(*body, box);
        return body;
    }
    b2Body* head(b2Vec2 c, float r) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = c;
        b2Body* body = world_.CreateBody(&bd);
        b2CircleShape circle;
        circle.m_radius = r;
        addRiderFixture(*body, circle);
        return body;
    }
    static void addRiderFixture(b2Body& body, const b2Shape& shape) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.0f;
        fd.friction = 0.6f;
        fd.filter.categoryBits = kRider;
        // Fixtures sharing a negative group never collide, so overlapping limbs don't push each
        // other apart. The rider still collides with the car and the ground.
        fd.filter.groupIndex = -1;
        body.CreateFixture(&fd);
    }
    // Initialize takes the current pose as angle zero, so lo and hi are measured from the pose as
    // built and must bracket 0.
    void hinge(b2Body* a, b2Body* b, b2Vec2 anchor, float lo, float hi) {
        b2RevoluteJointDef jd;
        jd.Initialize(a, b, anchor);
        jd.enableLimit = true;
        jd.lowerAngle = lo;
        jd.upperAngle = hi;
        world_.CreateJoint(&jd);
    }

    void buildGround() {
        b2BodyDef bd;
        b2Body* ground = world_.CreateBody(&bd);
        // Listed from right to left because a chain collides on one side only, and this direction
        // makes the upper side solid.
        std::vector<b2Vec2> profile = {
            {280.0f, 20.0f}, {280.0f, 0.0f}, {32.0f, 0.0f}, {31.5f, 1.2f},   {31.0f, 1.2f},
            {28.0f, 0.0f},   {25.0f, 0.0f},  {0.0f, 20.0f}, {-20.0f, 20.0f}, {-20.0f, 40.0f}};
        b2ChainShape chain;
        // The ghost vertices extend both vertical end walls upwards in a straight line.
        chain.CreateChain(profile.data(), static_cast<int32>(profile.size()),
                          profile.front() + b2Vec2(0.0f, 1.0f),
                          profile.back() + b2Vec2(0.0f, 1.0f));
        b2FixtureDef fd;
        fd.shape = &chain;
        fd.friction = 0.8f;
        fd.filter.categoryBits = kGround;
        ground->CreateFixture(&fd);
        b2BodyDef wd;
        // Half extents of 1 and 5 around (37, 5) make the wall span x 36 to 38 and y 0 to 10,
        // standing on the flat.
        wd.position.Set(kWallX + 1.0f, 5.0f);
        wd.userData.pointer = kTagWall;
        b2Body* wall = world_.CreateBody(&wd);
        b2PolygonShape box;
        box.SetAsBox(1.0f, 5.0f);
        b2FixtureDef wf;
        wf.shape = &box;
        wf.friction = 0.8f;
        wf.filter.categoryBits = kGround;
        wall->CreateFixture(&wf);
    }

    void buildCar(b2Vec2 pos, float startSpeed) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = pos;
        bd.linearVelocity.Set(startSpeed, 0.0f);
        bd.userData.pointer = kTagCar;
        chassis_ = world_.CreateBody(&bd);
        b2PolygonShape core;
        core.SetAsBox(1.5f, 0.2f);
        b2FixtureDef fd;
        fd.shape = &core;
        fd.density = 2.0f;
        fd.friction = 0.6f;
        fd.filter.categoryBits = kCar;
        chassis_->CreateFixture(&fd);
        for (int i = 0; i < kParts; ++i) {
            b2PolygonShape tile;
            // Two rows of ten tiles, centred at x = -1.35 to 1.35, meet edge to edge along the 3 m
            // core and lie flush against its top and bottom at 0.2.
            tile.SetAsBox(0.15f, 0.1f, b2Vec2(-1.35f + 0.3f * (i % 10), i < 10 ? 0.3f : -0.3f),
                          0.0f);
            b2FixtureDef pf;
            pf.shape = &tile;
            pf.density = 0.5f;
            pf.friction = 0.6f;
            pf.filter.categoryBits = kCar;
            parts_.push_back(chassis_->CreateFixture(&pf));
        }
        for (float side : {-1.1f, 1.1f})
            buildWheel(pos + b2Vec2(side, -0.6f), startSpeed);
    }
    void buildWheel(b2Vec2 at, float startSpeed) {
        b2BodyDef wb;
        wb.type = b2_dynamicBody;
        wb.position = at;
        wb.linearVelocity.Set(startSpeed, 0.0f);
        // Wheels count as car too: the front one reaches 1.1 + 0.45 = 1.55 m ahead against the
        // chassis's 1.5, so it can trigger the crash first.
        wb.userData.pointer = kTagCar;
        b2Body* wheel = world_.CreateBody(&wb);
        b2CircleShape c;
        c.m_radius = 0.45f;
        b2FixtureDef wf;
        wf.shape = &c;
        wf.density = 1.0f;
        wf.friction = 0.9f;
        wf.filter.categoryBits = kCar;
        wheel->CreateFixture(&wf);
        b2WheelJointDef jd;
        jd.Initialize(chassis_, wheel, wheel->GetPosition(), b2Vec2(0.0f, 1.0f));
        jd.enableMotor = true;
        // Negative turns clockwise, driving towards +x; the rim speed tops out at 60 * 0.45 = 27
        // m/s.
        jd.motorSpeed = -60.0f;
        jd.maxMotorTorque = 150.0f;
        jd.enableLimit = true;
        jd.lowerTranslation = -0.25f;
        jd.upperTranslation = 0.25f;
        // Converts 4 Hz and a damping ratio of 0.7 using both bodies' masses, so the core, tiles
        // and wheel fixture must exist by now.
        b2LinearStiffness(jd.stiffness, jd.damping, 4.0f, 0.7f, chassis_, wheel);
        wheels_.push_back(static_cast<b2WheelJoint*>(world_.CreateJoint(&jd)));
    }

    void buildRider() {
        // The tiles' upper faces are at 0.4, so the rider starts just clear of them.
        b2Vec2 top = chassis_->GetPosition() + b2Vec2(0.0f, 0.45f);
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
        b2Body* pelvis = limb(hipLo, hip, 0.12f);
        b2Body* belly = limb(hip, waist, 0.1f);
        b2Body* chest = limb(waist, shoulder, 0.12f);
        hinge(pelvis, belly, hip, -0.5f, 0.5f);
        hinge(belly, chest, waist, -0.5f, 0.5f);
        hinge(chest, head(headC, 0.17f), shoulder + b2Vec2(0.03f, 0.1f), -0.6f, 0.6f);
        // Both sides use the same points and coincide at first, which the shared collision group
        // allows.
        for (int side = 0; side < 2; ++side) {
            b2Body* upper = limb(shoulder, elbow, 0.05f);
            b2Body* fore = limb(elbow, wrist, 0.045f);
            b2Body* hand = limb(wrist, fingers, 0.05f);
            hinge(chest, upper, shoulder, -2.5f, 2.5f);
            hinge(upper, fore, elbow, -2.2f, 0.0f);
            hinge(fore, hand, wrist, -0.8f, 0.8f);
            b2RevoluteJointDef grip;
            // The anchor is the hand's centre. These two joints are all that ties the rider to the
            // car.
            grip.Initialize(chassis_, hand, fingers - b2Vec2(0.06f, 0.0f));
            grips_.push_back(world_.CreateJoint(&grip));
            b2Body* thigh = limb(hip, knee, 0.07f);
            b2Body* shin = limb(knee, ankle, 0.055f);
            b2Body* foot = limb(ankle, toe, 0.04f);
            hinge(pelvis, thigh, hip, -1.8f, 0.5f);
            hinge(thigh, shin, knee, 0.0f, 2.4f);
            hinge(shin, foot, ankle, -0.6f, 0.6f);
        }
    }

    void breakApart() {
        const b2Transform xf = chassis_->GetTransform();
        for (b2Fixture* f : parts_) {
            // The tile was built off-centre in chassis space, so its centroid is the offset at
            // which the new, self-centred body must appear.
            b2Vec2 localC = static_cast<const b2PolygonShape*>(f->GetShape())->m_centroid;
            b2PolygonShape shape;
            shape.SetAsBox(0.15f, 0.1f);
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position = b2Mul(xf, localC);
            bd.angle = chassis_->GetAngle();
            // Each part inherits the chassis's motion at that point, spin included, plus a kick of
            // up to 4 m/s sideways and 1 to 7 m/s upwards.
            bd.linearVelocity = chassis_->GetLinearVelocityFromWorldPoint(bd.position) +
                                b2Vec2(4.0f * rng_.next(), 4.0f + 3.0f * rng_.next());
            bd.angularVelocity = 10.0f * rng_.next();
            b2Body* part = world_.CreateBody(&bd);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 0.5f;
            fd.friction = 0.6f;
            fd.filter.categoryBits = kPart;
            part->CreateFixture(&fd);
            // Comes last because the shape is read from f above; leaving the fixture in place
            // would keep the tile on the chassis as well.
            chassis_->DestroyFixture(f);
        }
        parts_.clear();
        for (b2Joint* j : grips_)
            world_.DestroyJoint(j);
        grips_.clear();
        // The wheels stay on their suspension but roll freely from here on.
        for (b2WheelJoint* j : wheels_)
            j->EnableMotor(false);
    }

    b2World world_{b2Vec2(0.0f, -10.0f)};
    CrashListener listener_;
    Rng rng_;
    // The world owns the bodies, fixtures and joints behind these pointers; nothing here may
    // delete them directly.
    b2Body* chassis_ = nullptr;
    std::vector<b2Fixture*> parts_;
    std::vector<b2Joint*> grips_;
    std::vector<b2WheelJoint*> wheels_;
    bool crashed_ = false;
};

} // namespace bench::reference
