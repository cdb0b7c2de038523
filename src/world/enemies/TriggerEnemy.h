#pragma once
// A trigger around an enemy: another enemy tumbling into it ("Enemy_Enemy") knocks this one
// down too, without a cry or score.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class EnemyController;

class TriggerEnemy : public Component {
  public:
    static constexpr const char* kEnemyHitTag = "Enemy_Enemy";

    Ref<EnemyController> Enem;
    bool iscollision = false;

    void onStart() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<TriggerEnemy>&) {}
};

} // namespace wr
