/*
 * Records the template's particle values once at creation and derives each later scaling from
 * them, so a reused instance does not build on its previous hit. Each summon also schedules the
 * return to the pool.
 */
#include "effects/HitParticle.h"

#include "core/CoroutineManager.h"

#include <algorithm>
#include <cmath>

namespace wr {

void HitParticle::onCreate() {
    PooledObject::onCreate();
    originalBursts.clear();
    for (auto& p : ps) {
        // A missing system still gets an empty entry, so that indices here match those of ps.
        originalBursts.emplace_back();
        if (!p) continue;
        originalSize = p->startSize.max;
        originalSpeed = p->startSpeed.max;
        for (const Burst& b : p->bursts)
            originalBursts.back().push_back(b.count);
    }
    OnSummon();
}

void HitParticle::ScaleBursts(float factor) {
    for (size_t i = 0; i < ps.size() && i < originalBursts.size(); ++i) {
        if (!ps[i]) continue;
        auto& bursts = ps[i]->bursts;
        // With 3 particles and factor 0.1, 0.3 rounds to 0 and is raised to 1.
        for (size_t b = 0; b < bursts.size() && b < originalBursts[i].size(); ++b)
            bursts[b].count = std::max(1, static_cast<int>(std::lround(
                                              static_cast<float>(originalBursts[i][b]) * factor)));
    }
}

void HitParticle::Create() {
    PooledObject::Create();
    OnSummon();
}

void HitParticle::OnSummon() {
    // The delayed action may outlive this effect, so it holds a Ref and checks it before the push.
    Ref<HitParticle> self(this);
    CoroutineManager::instance()->RunAction(
        [self] {
            if (self) self->Push();
        },
        destroyDelay);
}

void HitParticle::SetupParticle(Vec3 position, Quat rotation, float percent) {
    transform().setPosition(position);
    transform().setRotation(rotation);
    for (auto& p : ps) {
        if (!p) continue;
        p->startSize = p->startSize.withMax(originalSize * percent * kSetupScale);
        p->startSpeed = p->startSpeed.withMax(originalSpeed * percent * kSetupScale);
    }
}

} // namespace wr
