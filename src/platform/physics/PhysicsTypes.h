#pragma once
// Value types of the 2D physics layer: body and force modes, contact reports, cast hits,
// joint settings and layer masks. No Box2D type appears here.
#include "platform/runtime/Layers.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"

#include <array>
#include <cstdint>
#include <limits>

namespace wr {

class Collider;
class Rigidbody2D;
class GameObject;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

/// Bit flags: which degrees of freedom a body keeps still.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr bool hasFlag(RigidbodyConstraints2D c, RigidbodyConstraints2D f) {
    return (static_cast<int>(c) & static_cast<int>(f)) == static_cast<int>(f);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// One contact point of a report; the normal points from the other collider towards ours.
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
    float separation = 0; ///< negative while overlapping
};

/// A contact report, seen from one side of the contact.
struct Collision {
    Collider* collider = nullptr;      ///< the OTHER object's collider
    Collider* otherCollider = nullptr; ///< our own collider
    GameObject* gameObject = nullptr;  ///< the other object (the one carrying `collider`)
    Rigidbody2D* rigidbody = nullptr;  ///< the other collider's body (nullptr when static)
    /// Our velocity minus the other's at the contact, taken when the contact began (before the
    /// solver reacted to it); for continue and end reports, the value after the step.
    Vec2 relativeVelocity;
    int contactCount = 0; ///< 0 at the end of a contact and for triggers
    std::array<ContactPoint2D, 2> contacts{};

    /// Contact `i` (0 <= i < contactCount).
    const ContactPoint2D& getContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

/// One hit of a ray or circle cast.
struct RaycastHit2D {
    Collider* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; ///< nullptr for static colliders
    Vec2 point;                       ///< where the cast shape touched the collider
    Vec2 normal;                      ///< surface normal at the hit, facing the cast
    Vec2 centroid;                    ///< centre of the cast shape at the hit
    float distance = 0;               ///< along the cast direction, units
    float fraction = 0;               ///< distance / cast length
    explicit operator bool() const { return collider != nullptr; }
};

/// A set of physics layers (bit n = layer n). Files write a number or a list of layer names.
struct LayerMask {
    uint32_t value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t v) : value(v) {}
    constexpr operator uint32_t() const { return value; }
    /// True when layer (modulo 32) is in the mask.
    constexpr bool contains(int layer) const { return (value >> (layer & 31)) & 1u; }
    static constexpr LayerMask everything() { return LayerMask(0xFFFFFFFFu); }
};

/// Motor of a hinge or wheel joint: speed in degrees per second, torque in N·m.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    static void reflect(StructFields<JointMotor2D>& f) {
        f.field("motorSpeed", &JointMotor2D::motorSpeed);
        f.field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
    }
};

/// Angle limits of a hinge, degrees, relative to the pose at creation.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
    static void reflect(StructFields<JointAngleLimits2D>& f) {
        f.field("min", &JointAngleLimits2D::min);
        f.field("max", &JointAngleLimits2D::max);
    }
};

/// Spring of a wheel joint: frequency in Hz, damping ratio, world axis angle in degrees.
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2;
    float angle = 90;
    static void reflect(StructFields<JointSuspension2D>& f) {
        f.field("dampingRatio", &JointSuspension2D::dampingRatio);
        f.field("frequency", &JointSuspension2D::frequency);
        f.field("angle", &JointSuspension2D::angle);
    }
};

template <> struct FieldCodec<LayerMask> {
    static std::string read(LayerMask& v, const Json& j, LoadContext&) {
        if (j.is_number_integer()) {
            long long mask = 0;
            if (auto e = readWhole(j, mask, 0, std::numeric_limits<uint32_t>::max()); !e.empty())
                return e;
            v.value = static_cast<uint32_t>(mask);
            return {};
        }
        if (!j.is_array()) return "expected a layer mask number or a list of layer names";
        uint32_t m = 0;
        for (auto& n : j) {
            long long layer = -1;
            if (n.is_string())
                layer = Layers::nameToLayer(n.get<std::string>());
            else if (n.is_number_integer())
                (void)readWhole(n, layer, 0, 31);
            if (layer < 0 || layer > 31)
                return "unknown layer " +
                       (n.is_string() ? "\"" + n.get<std::string>() + "\"" : n.dump());
            m |= 1u << layer;
        }
        v.value = m;
        return {};
    }
    static Json write(const LayerMask& v, const SaveContext&) { return v.value; }
};

} // namespace wr

WR_ENUM_NAMES(wr::RigidbodyType2D, "Dynamic", "Kinematic", "Static");
WR_ENUM_NAMES(wr::ForceMode2D, "Force", "Impulse");
WR_ENUM_NAMES(wr::CollisionDetectionMode2D, "Discrete", "Continuous");
// Index = flag value, so files may name any combination.
WR_ENUM_NAMES(wr::RigidbodyConstraints2D, "None", "FreezePositionX", "FreezePositionY",
              "FreezePosition", "FreezeRotation", "FreezePositionXAndRotation",
              "FreezePositionYAndRotation", "FreezeAll");
