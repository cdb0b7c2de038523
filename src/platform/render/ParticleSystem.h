#pragma once
// A CPU particle system: emission over time and in bursts, random start values, colour and size
// over life, gravity and drag, cone or circle shapes, local or world simulation.
#include "platform/render/Drawable.h"
#include "platform/render/ParticleTypes.h"
#include "platform/render/SortingLayers.h"

namespace wr {

struct Sprite;

class ParticleSystem : public Component, public Drawable {
  public:
    // ---- main ----
    float duration = 5; ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;      ///< starts afresh whenever its object becomes active
    bool useUnscaledTime = false; ///< advance with real time instead of game time
    Range startLifetime{5};       ///< seconds
    Range startSize{1};           ///< world units (diameter)
    Range startSpeed{5};          ///< world units per second
    Range startRotation{0};       ///< degrees
    Range angularVelocity{0};     ///< degrees per second
    Color startColor;
    Color startColor2; ///< with randomBetweenColors, a start colour between the two
    bool randomBetweenColors = false;
    float gravityModifier = 0; ///< multiple of 9.81 units/s^2 downwards
    float drag = 0;            ///< fraction of speed lost per second
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    // ---- emission ----
    float rateOverTime = 10; ///< particles per second
    std::vector<Burst> bursts;
    // ---- shape ----
    EmitShape shape = EmitShape::Cone;
    float shapeAngle = 25;   ///< degrees (see EmitShape)
    float shapeRadius = 0;   ///< world units
    float shapeRotation = 0; ///< axis of the shape in local degrees; 0 is local +x
    // ---- over lifetime ----
    std::vector<GradientKey> colorOverLifetime; ///< multiplied into the start colour
    Vec2 sizeOverLifetime{1, 1}; ///< size multiplier [at birth, at death], linear in between
    // ---- look ----
    ParticleLook renderMode = ParticleLook::Circle;
    std::string sprite;    ///< with renderMode "Sprite": a path under resources/sprites
    float stretch = 0.05f; ///< with "Spark": seconds of motion a streak shows
    std::string sortingLayerName = "Effects";
    int sortingOrder = 0;

    static void reflect(TypeBuilder<ParticleSystem>& t);

    /// Starts emitting (from the start of a cycle when it was not playing).
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives.
    void Stop(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Still emitting or has live particles (children included when asked).
    bool IsAlive(bool withChildren = true);
    /// Advances by `seconds` now, on top of the per-frame advance; `restart` starts afresh.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    /// Emits `count` particles at once.
    void Emit(int count);

    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    size_t particleCount() const { return particles_.size(); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    void onEnable() override;
    void onUpdate() override;
    void draw(DrawList& out, const ViewInfo& view) override;
    bool visible() const override { return isActiveAndEnabled() && !particles_.empty(); }

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
        Color color;
    };
    std::vector<ParticleSystem*> family(bool withChildren);
    void advance(float dt);
    void emitDuring(float from, float to);
    void emitOne();
    void moveParticles(float dt);
    void appendParticle(std::vector<DrawVertex>& out, const Particle& p, const ViewInfo& view,
                        const Sprite* look) const;

    std::vector<Particle> particles_;
    float time_ = 0;
    float rateCarry_ = 0;
    bool emitting_ = false;
    SortingLayerCache layer_;
};

} // namespace wr
