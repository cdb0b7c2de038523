/*
 * Emits, moves and draws particles on the CPU. Each update passes a time step to advance, which
 * first spends it on the emission cycle and then ages and moves the live particles; Simulate feeds
 * the same path by hand in short steps. Particles are stored in the space they are simulated in:
 * world particles take the object's pose once at birth, local ones take it again at every draw.
 * Play, Stop and Simulate work mainly through the emitting flag and the cycle clock, so stopping
 * leaves live particles to finish.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldPose.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr float kGravity = 9.81f;
// A longer step would make bursts and motion coarser, because all particles of one step start
// together.
constexpr float kMaxSimulateStep = 1.0f / 30.0f; ///< longest sub-step of Simulate
// Absorbs float rounding at the end of a cycle, and serves as the length of a cycle that has no
// duration.
constexpr float kCycleEpsilon = 1e-6f;
constexpr float kRingWidth = 0.12f; ///< ring line width, in diameters

// Particles have a single size, so uneven scale is averaged. Absolute values keep a mirrored
// object from giving negative sizes: scale (-2, 1) yields 1.5.
float averageScale(const WorldPose& p) {
    return 0.5f * (std::fabs(p.scale.x) + std::fabs(p.scale.y));
}
// Turns a direction without scaling or moving it; positions go through WorldPose::apply instead.
Vec2 rotated(const WorldPose& p, Vec2 v) {
    return {p.c * v.x - p.s * v.y, p.s * v.x + p.c * v.y};
}

} // namespace

// A constant range returns its value without drawing a random number.
float Range::pick() const {
    return min == max ? min : Random::range(min, max);
}

// Keys must be in ascending t. Outside the keys the end colours hold; between them the colour is
// linear: with keys at 0.2 and 0.6, t = 0.3 gives f = 0.25. Two keys at the same t make a hard
// switch just after it.
Color evaluateGradient(const std::vector<GradientKey>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().t) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].t) continue;
        float span = keys[i].t - keys[i - 1].t;
        float f = span > 0 ? (t - keys[i - 1].t) / span : 1.0f;
        return lerp(keys[i - 1].color, keys[i].color, f);
    }
    return keys.back().color;
}

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
    using P = ParticleSystem;
    t.field("duration", &P::duration)
        .field("looping", &P::looping)
        .field("playOnAwake", &P::playOnAwake)
        .field("useUnscaledTime", &P::useUnscaledTime)
        .field("startLifetime", &P::startLifetime)
        .field("startSize", &P::startSize)
        .field("startSpeed", &P::startSpeed)
        .field("startRotation", &P::startRotation)
        .field("angularVelocity", &P::angularVelocity)
        .field("startColor", &P::startColor)
        .field("startColor2", &P::startColor2)
        .field("randomBetweenColors", &P::randomBetweenColors)
        .field("gravityModifier", &P::gravityModifier)
        .field("drag", &P::drag)
        .field("simulationSpace", &P::simulationSpace)
        .field("maxParticles", &P::maxParticles)
        .field("rateOverTime", &P::rateOverTime)
        .field("bursts", &P::bursts)
        .field("shape", &P::shape)
        .field("shapeAngle", &P::shapeAngle)
        .field("shapeRadius", &P::shapeRadius)
        .field("shapeRotation", &P::shapeRotation)
        .field("colorOverLifetime", &P::colorOverLifetime)
        .field("sizeOverLifetime", &P::sizeOverLifetime)
        .field("renderMode", &P::renderMode)
        .field("sprite", &P::sprite)
        .field("stretch", &P::stretch)
        .field("sortingLayerName", &P::sortingLayerName)
        .field("sortingOrder", &P::sortingOrder);
}

// This system comes first. The search may return it again, so it is skipped to keep it from being
// handled twice.
std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    if (!withChildren) return out;
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>())
        if (p != this) out.push_back(p);
    return out;
}

// A system that is already emitting keeps its clock. One that was stopped restarts its cycle at 0
// with no fractional particle left over, while its live particles stay.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : family(withChildren)) {
        if (p->emitting_) continue;
        p->time_ = 0;
        p->rateCarry_ = 0;
        p->emitting_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* p : family(withChildren))
        p->emitting_ = false;
}

// Leaves the emitting flag alone, so a playing system goes on filling up again.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : family(withChildren))
        p->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) {
    for (ParticleSystem* p : family(withChildren))
        if (p->isPlaying()) return true;
    return false;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* p : family(withChildren)) {
        if (restart) {
            // Play ignores a system that is emitting, so the flag must drop first. Play(false) is
            // enough because this loop already visits the children.
            p->particles_.clear();
            p->emitting_ = false;
            p->Play(false);
        }
        if (seconds <= 0) continue;
        // Rounding up keeps each step within the limit: 0.05 s is 1.5 limits, so it runs as two
        // steps of 0.025 s.
        int steps = static_cast<int>(std::ceil(seconds / kMaxSimulateStep));
        for (int i = 0; i < steps; ++i)
            p->advance(seconds / static_cast<float>(steps));
    }
}

// Works whether or not the system is playing; a count of zero or less does nothing, and particles
// beyond maxParticles are dropped.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        emitOne();
}

// Without playOnAwake the particles and the emission state from before a disable are kept.
void ParticleSystem::onEnable() {
    if (!playOnAwake) return;
    particles_.clear();
    emitting_ = false;
    Play(false);
}

void ParticleSystem::onUpdate() {
    const Time& t = engine().time();
    advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::advance(float dt) {
    if (dt <= 0) return;
    // A cycle without length fires once, even when looping: the tiny window catches bursts at time
    // 0, then emission ends. Entering the loop below with it would never use up the remaining
    // time.
    if (emitting_ && duration <= 0) {
        emitDuring(0, kCycleEpsilon);
        emitting_ = false;
    }
    // The step is split at cycle ends so that no burst is skipped. With duration 1, time 0.9 and
    // dt 0.3, a looping system emits over 0.9 to 1.0, wraps, then emits over 0 to 0.2.
    float remaining = dt;
    while (emitting_ && remaining > 0) {
        float step = std::min(remaining, duration - time_);
        emitDuring(time_, time_ + step);
        time_ += step;
        remaining -= step;
        if (time_ < duration - kCycleEpsilon) continue;
        if (looping)
            time_ = 0;
        else
            emitting_ = false;
    }
    // Runs after emission and also when emission has stopped, so new particles move by the whole
    // dt and old ones live out their time.
    moveParticles(dt);
}

void ParticleSystem::emitDuring(float from, float to) {
    // The window includes its start but not its end, so a burst on the border of two steps fires
    // once, in the later one.
    for (const Burst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    // The fraction is carried over, or low rates would never emit at short steps: 10 per second
    // over 0.25 s is 2.5, so two are emitted and 0.5 waits for the next step.
    rateCarry_ += rateOverTime * (to - from);
    int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::emitOne() {
    // A full system drops the particle; it is not made up for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    float a = shapeRotation + Random::range(-shapeAngle, shapeAngle);
    Vec2 dir = rotate({1, 0}, a);
    Vec2 origin;
    if (shape == EmitShape::Cone) {
        // The cone's base is a line across its axis, so the offset turns with shapeRotation alone
        // and not with the particle's own direction.
        float off = shapeRadius > 0 ? Random::range(-shapeRadius, shapeRadius) : 0.0f;
        origin = rotate({0, off}, shapeRotation);
    } else {
        // The square root spreads particles evenly over the area; without it they would crowd the
        // centre. A random value of 0.25 lands at half the radius.
        origin = dir * (shapeRadius * std::sqrt(Random::value()));
    }
    Particle p;
    // The floor keeps the lifetime above zero, since draw divides the age by it.
    p.lifetime = std::max(0.01f, startLifetime.pick());
    p.size = startSize.pick();
    float speed = startSpeed.pick();
    p.rotation = startRotation.pick();
    p.spin = angularVelocity.pick();
    p.color = randomBetweenColors ? lerp(startColor, startColor2, Random::value()) : startColor;
    p.position = origin;
    p.velocity = dir * speed;
    // The pose is applied once, here, so later movement of the object does not drag these
    // particles along.
    if (simulationSpace == SimulationSpace::World) {
        WorldPose pose = WorldPose::of(transform());
        float sc = averageScale(pose);
        p.position = pose.apply(origin);
        p.velocity = rotated(pose, dir) * (speed * sc);
        p.size *= sc;
        p.rotation += transform().angle();
    }
    particles_.push_back(p);
}

void ParticleSystem::moveParticles(float dt) {
    if (particles_.empty()) return;
    Vec2 g{0, -kGravity * gravityModifier};
    // Gravity points down in the world, but local velocities are turned and scaled by the pose
    // when drawn, so the inverse is applied here. For an object turned by 90 degrees, (0, -9.81)
    // becomes (-9.81, 0), which the pose turns back to straight down.
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0) {
        WorldPose pose = WorldPose::of(transform());
        float sc = std::max(averageScale(pose), 1e-6f);
        g = Vec2{pose.c * g.x + pose.s * g.y, -pose.s * g.x + pose.c * g.y} / sc;
    }
    // Clamped at zero so that strong drag stops a particle instead of reversing it; drag 2 over
    // 0.1 s keeps 0.8 of the speed.
    float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + g * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Erasing at the full lifetime keeps the age fraction in draw below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::draw(DrawList& out, const ViewInfo& view) {
    if (particles_.empty()) return;
    const Sprite* look = renderMode == ParticleLook::Sprite ? SpriteLibrary::get(sprite) : nullptr;
    if (renderMode == ParticleLook::Sprite && !look) return;
    bool local = simulationSpace == SimulationSpace::Local;
    WorldPose pose = WorldPose::of(transform());
    float sc = local ? averageScale(pose) : 1.0f;
    float angle = local ? transform().angle() : 0.0f;
    std::vector<DrawVertex> verts;
    // 18 vertices are the six triangles of the coarsest disc; finer shapes make the vector grow.
    verts.reserve(particles_.size() * 18);
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        Color c = p.color * evaluateGradient(colorOverLifetime, t);
        if (c.a <= 0) continue;
        float size = p.size * lerp(sizeOverLifetime.x, sizeOverLifetime.y, t) * sc;
        if (size <= 0) continue;
        Vec2 pos = local ? pose.apply(p.position) : p.position;
        Vec2 vel = local ? rotated(pose, p.velocity) * sc : p.velocity;
        // The copy carries final world values, so appendParticle needs no knowledge of the
        // simulation space.
        Particle w = p;
        w.position = pos;
        w.velocity = vel;
        w.size = size;
        w.rotation = p.rotation + angle;
        w.color = c;
        appendParticle(verts, w, view, look);
    }
    out.triangles(DrawSpace::World, layer_.get(sortingLayerName, gameObject().path()), sortingOrder,
                  std::move(verts));
}

// Expects p in world space with its final size and colour, and a non-null look in Sprite mode,
// which draw ensures by returning early.
void ParticleSystem::appendParticle(std::vector<DrawVertex>& out, const Particle& p,
                                    const ViewInfo& view, const Sprite* look) const {
    auto tri = [&](Vec2 a, Vec2 b, Vec2 c) {
        out.push_back({a, p.color, {}});
        out.push_back({b, p.color, {}});
        out.push_back({c, p.color, {}});
    };
    auto quad = [&](Vec2 centre, Vec2 along, Vec2 across) {
        Vec2 a = centre - along - across, b = centre + along - across;
        Vec2 c = centre + along + across, d = centre - along + across;
        tri(a, b, c);
        tri(a, c, d);
    };
    float r = p.size * 0.5f;
    switch (renderMode) {
    case ParticleLook::Circle: {
        // More segments for a larger disc on screen: a radius of 10 pixels gives 7 + 6 = 13, and
        // the clamp bounds the cost of big ones.
        int segs = std::clamp(static_cast<int>(r * view.pixelsPerUnit() * 0.7f) + 6, 6, 28);
        auto ring = geometry::circlePoints(p.position, r, segs);
        for (size_t i = 0; i < ring.size(); ++i)
            tri(p.position, ring[i], ring[(i + 1) % ring.size()]);
        break;
    }
    case ParticleLook::Square: {
        Vec2 along = rotate({r, 0}, p.rotation);
        quad(p.position, along, {-along.y, along.x});
        break;
    }
    case ParticleLook::Spark: {
        float speed = p.velocity.length();
        // A nearly still spark has no usable direction, so its rotation decides.
        Vec2 dir = speed > 1e-4f ? p.velocity / speed : rotate({1, 0}, p.rotation);
        // The streak grows with speed and is never shorter than its width: size 0.2 at speed 10
        // with stretch 0.05 is 0.7 long.
        float half = std::max(p.size, p.size + speed * stretch) * 0.5f;
        quad(p.position, dir * half, Vec2{-dir.y, dir.x} * r);
        break;
    }
    case ParticleLook::Ring: {
        int segs = std::clamp(static_cast<int>(r * view.pixelsPerUnit() * 0.5f) + 8, 8, 48);
        auto tris = geometry::strokeTriangles(geometry::circlePoints(p.position, r, segs),
                                              p.size * kRingWidth, true);
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            tri(tris[i], tris[i + 1], tris[i + 2]);
        break;
    }
    case ParticleLook::Sprite: {
        // Sine and cosine are computed once for all vertices of the sprite.
        float c = std::cos(p.rotation * kDegToRad), s = std::sin(p.rotation * kDegToRad);
        for (size_t i = 0; i < look->positions.size(); ++i) {
            Vec2 v = look->positions[i] * p.size;
            out.push_back({{p.position.x + c * v.x - s * v.y, p.position.y + s * v.x + c * v.y},
                           look->colors[i] * p.color,
                           {}});
        }
        break;
    }
    }
}

WR_REGISTER_COMPONENT(ParticleSystem);

} // namespace wr
