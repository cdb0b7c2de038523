/*
 * Makes the pooled hit effect persist across scene loads, once the base setup has run.
 */
#include "effects/DustParticle.h"

#include "platform/runtime/Engine.h"

namespace wr {

void DustParticle::onCreate() {
    HitParticle::onCreate();
    engine().dontDestroyOnLoad(gameObject());
}

WR_REGISTER_COMPONENT(DustParticle);

} // namespace wr
