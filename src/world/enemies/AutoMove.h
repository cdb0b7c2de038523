#pragma once
// A spinning group of enemy stickmen (its children) roaming a rectangle; whatever on the chosen
// layers enters its trigger sets it off: two explosions, and its enemies drop as loose ragdolls.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class EnemyController;

class AutoMove : public Component {
  public:
    Ref<GameObject> Min, Max;
    float speed = 4;
    Vec3 TargetPos{0, 0, 0};
    float xspeed = 0, yspeed = 0, zspeed = 0;
    LayerMask layersCol;
    std::vector<Ref<EnemyController>> Enem;
    bool ischeckwalk = true;
    bool neverCol = false;

    /// Moves towards `TargetPos` by at most `speed` x frame time.
    void walk();
    /// Picks a new destination on arrival (reversing the spin), or the first one.
    void checkwalk();
    /// Spins by the three rates x frame time.
    void rotate();

    void onStart() override;
    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<AutoMove>& t) {
        t.field("Min", &AutoMove::Min)
            .field("Max", &AutoMove::Max)
            .field("speed", &AutoMove::speed)
            .field("xspeed", &AutoMove::xspeed)
            .field("yspeed", &AutoMove::yspeed)
            .field("zspeed", &AutoMove::zspeed)
            .field("layersCol", &AutoMove::layersCol);
    }

  private:
    Vec3 randomDestination() const;
    void explodeAt(Vec3 position) const;
};

} // namespace wr
