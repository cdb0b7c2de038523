#pragma once
// The tank's fireball: a pooled particle object handed out by the effects pool. destroyDelay
// game seconds after it is handed out it goes back to the effects pool (or, without one, to
// the object pool), so a tank keeps its shots for the whole game.
#include "effects/HitParticle.h"

namespace wr {

class FireBallBaseParticle : public HitParticle {
  public:
    /// Schedules the return to the pool destroyDelay game seconds from now.
    void OnSummon() override;

    void onEnable() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<FireBallBaseParticle>& t) { reflectFields(t); }

  private:
    Routine returnAfterDelay();
    void returnToPool();
    RoutineHandle pending_;
};

} // namespace wr
