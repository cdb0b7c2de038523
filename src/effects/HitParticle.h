#pragma once
// A pooled particle effect: returns itself to the object pool destroyDelay real seconds after
// each summon, and rescales its particles for the strength of the hit that placed it.
#include "platform/pool/PooledObject.h"
#include "platform/render/ParticleSystem.h"

namespace wr {

class HitParticle : public PooledObject {
  public:
    static constexpr float kSetupScale = 2.5f; ///< start size and speed factor at percent 1

    float destroyDelay = 5; ///< real seconds from a summon to the return to the pool
    std::vector<Ref<ParticleSystem>> ps;
    float originalSize = 0;  ///< start size (largest of its range) recorded at creation
    float originalSpeed = 0; ///< start speed (largest of its range) recorded at creation
    std::vector<std::vector<int>> originalBursts; ///< burst counts of each system, at creation

    /// Places the effect and sets every system's start size and speed to the recorded values
    /// times percent times 2.5.
    void SetupParticle(Vec3 position, Quat rotation, float percent);
    /// Every system's bursts emit `factor` times the particles its template gives (at least
    /// one), so a harder hit throws more.
    void ScaleBursts(float factor);
    void OnSummon() override;
    void Create() override;
    void onCreate() override;

  protected:
    template <class T> static void reflectFields(TypeBuilder<T>& t) {
        t.field("destroyDelay", &HitParticle::destroyDelay).field("ps", &HitParticle::ps);
    }
};

} // namespace wr
