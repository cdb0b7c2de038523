/*
 * Provides the inline arithmetic for positions, rotations and colours. Operators return new values
 * and leave their operands alone, apart from the compound assignments. Angles are passed in
 * degrees and turned into radians just where a trigonometric function needs them.
 */
#pragma once
// Small value types shared by every layer: vectors, quaternions, colours.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace wr {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
    // x and y must stay adjacent and in this order: the JSON codec reads a two-number list
    // straight into them through &x.
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison per component, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared distance, such as 25 for a radius of 5.
    constexpr float sqrLength() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // A vector of length 1e-6 or less becomes zero, which avoids dividing by nearly nothing;
        // callers must expect a result that is not of length 1.
        return l > 1e-6f ? *this / l : Vec2{};
    }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counter-clockwise from a: (1, 0) and (0, 1) give 1, swapped they give -1.
// Parallel vectors give 0.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
/// Rotates v by `degrees` counter-clockwise.
inline Vec2 rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
constexpr Vec3 scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

/// Rotation quaternion; 2D code uses rotations about z only (see fromZ / zDegrees).
struct Quat {
    // The default is the identity rotation. The JSON codec fills the four floats as one run
    // starting at x, so their order is part of the data format.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    /// Rotation of `degrees` about the z axis.
    static Quat fromZ(float degrees) {
        // A quaternion holds the half angle: for 90 degrees h is 45 degrees in radians, so z and w
        // are both about 0.707.
        float h = degrees * kDegToRad * 0.5f;
        return {0, 0, std::sin(h), std::cos(h)};
    }
    /// The z angle of this rotation in degrees, in (-180, 180].
    float zDegrees() const { return 2.0f * std::atan2(z, w) * kRadToDeg; }
    // The right operand is applied first. For turns about z the angles add up: fromZ(30) *
    // fromZ(60) is a turn of 90 degrees.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Negating the vector part gives the inverse only for a quaternion of length 1, such as a
    // fromZ() result.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// 0xRRGGBB or 0xRRGGBBAA when `hasAlpha`.
    static constexpr Color hex(unsigned v, bool hasAlpha = false) {
        // Adds an opaque alpha byte so both forms unpack alike: 0xFF8000 becomes 0xFF8000FF,
        // giving r = 1, g = 128 / 255, b = 0, a = 1.
        if (!hasAlpha) v = (v << 8) | 0xFF;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
    /// Opaque colour of hue `h` (wrapping at 1), saturation `s` and value `v` (0..1).
    static Color fromHsv(float h, float s, float v) {
        // Only the fraction of h counts, so -0.25 and 0.75 are the same hue; times 6 it picks one
        // of six sectors.
        float f = (h - std::floor(h)) * 6;
        // A tiny negative h can round up to f = 6; the remainder brings it back to sector 0.
        int sector = static_cast<int>(f) % 6;
        float r = f - static_cast<float>(static_cast<int>(f));
        // p is the lowest channel, while q falls and t rises across a sector. Hue 0.5 with s = v =
        // 1 gives sector 3, r = 0, p = 0 and q = 1, so the colour is (0, 1, 1).
        float p = v * (1 - s), q = v * (1 - s * r), t = v * (1 - s * (1 - r));
        switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
        }
    }
};

constexpr float lerp(float a, float b, float t) {
    // t is not clamped: outside 0 to 1 the result runs past a or b.
    return a + (b - a) * t;
}
constexpr float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
/// Moves `current` towards `target` by at most `maxDelta`.
constexpr float moveTowards(float current, float target, float maxDelta) {
    // From 0 towards 10 in steps of 3 the results are 3, 6, 9, 10; the last step lands exactly on
    // the target.
    if (target - current > maxDelta) return current + maxDelta;
    if (current - target > maxDelta) return current - maxDelta;
    return target;
}
/// Signed smallest difference b - a between two angles in degrees, in [-180, 180].
inline float deltaAngle(float a, float b) {
    // From 350 to 10 the difference is -340, which fmod keeps and the last correction turns into
    // 20, the short way across 0.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

} // namespace wr
