#pragma once
// Exhaust smoke: shown while the throttle is held, hidden once the vehicle is dead.
#include "platform/runtime/Reflect.h"

namespace wr {

class SimpleCarController;

class CarParticleController : public Component {
  public:
    /// The smoke's first spawn turns it 20 degrees about x and -90 degrees about y: out of the
    /// back of the vehicle and a little down.
    static constexpr float kSmokeDegreesAboutX = 20;
    static constexpr float kSmokeDegreesAboutY = -90;

    Template ParticleSmokoEffect;      ///< the smoke effect
    Ref<GameObject> TransFormParticle; ///< where the smoke comes out
    bool isactived = false;            ///< the smoke was created once
    Ref<SimpleCarController> Simple;   ///< the vehicle controller on this object
    Ref<GameObject> Parti;             ///< the smoke object

    static void reflect(TypeBuilder<CarParticleController>& t);

    /// The side-view rotation of a turn about x, then about y (degrees), seen along -z.
    static Quat sideViewRotation(float degreesAboutX, float degreesAboutY);

    void onStart() override;
    void onUpdate() override;

  private:
    GameObject* spawnSmoke(Quat rotation);
    bool smokeMissing_ = false; // the template could not be made: not tried again
};

} // namespace wr
