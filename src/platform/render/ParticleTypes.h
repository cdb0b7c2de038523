#pragma once
// Value types of particle systems: random ranges, colour keys, bursts, shapes.
#include "platform/runtime/Reflect.h"

namespace wr {

/// A value picked uniformly in [min, max]; files write a number or [min, max].
struct Range {
    float min = 0, max = 0;
    constexpr Range() = default;
    constexpr Range(float v) : min(v), max(v) {}
    constexpr Range(float lo, float hi) : min(lo), max(hi) {}
    /// A random value in the range (wr::Random).
    float pick() const;
    constexpr float lerp(float t) const { return min + (max - min) * t; }
    /// The range scaled so that its maximum becomes `newMax` (a constant stays a constant).
    constexpr Range withMax(float newMax) const {
        if (max == 0) return {newMax};
        return {min * newMax / max, newMax};
    }
    constexpr bool operator==(const Range&) const = default;
};

template <> struct FieldCodec<Range> {
    static std::string read(Range& v, const Json& j, LoadContext&) {
        if (j.is_number()) {
            float f = 0;
            if (auto e = readFloat(j, f); !e.empty()) return e;
            v = Range(f);
            return {};
        }
        float f[2];
        auto e = readVec(j, f, 2, 2);
        if (!e.empty()) return "expected a number or [min, max]";
        if (f[0] > f[1]) return "expected [min, max] with min <= max";
        v = Range(f[0], f[1]);
        return {};
    }
    static Json write(const Range& v, const SaveContext&) { return Json::array({v.min, v.max}); }
};

/// One key of a colour-over-lifetime gradient: `t` is the age fraction 0..1.
struct GradientKey {
    float t = 0;
    Color color;
    static void reflect(StructFields<GradientKey>& f) {
        f.field("t", &GradientKey::t).field("color", &GradientKey::color);
    }
};

/// The colour of a gradient at age fraction `t` (white when it has no keys).
Color evaluateGradient(const std::vector<GradientKey>& keys, float t);

/// `count` particles emitted `time` seconds into each cycle.
struct Burst {
    float time = 0;
    int count = 10;
    static void reflect(StructFields<Burst>& f) {
        f.field("time", &Burst::time).field("count", &Burst::count);
    }
};

/// Where particles start: a cone (spread of +-shapeAngle around the shape's axis, from a base
/// 2*shapeRadius wide) or a circle (from inside shapeRadius, outwards, over an arc of
/// +-shapeAngle around the axis; 180 is the whole circle).
enum class EmitShape { Cone, Circle };
enum class SimulationSpace { Local, World };
/// How a particle looks: a disc, a square, a streak along its motion, a ring, or a sprite.
enum class ParticleLook { Circle, Square, Spark, Ring, Sprite };

} // namespace wr

WR_ENUM_NAMES(wr::EmitShape, "Cone", "Circle");
WR_ENUM_NAMES(wr::SimulationSpace, "Local", "World");
WR_ENUM_NAMES(wr::ParticleLook, "Circle", "Square", "Spark", "Ring", "Sprite");
