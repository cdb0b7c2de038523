#pragma once
// A box that counts what falls into it: reaching `Num1`, `Num2` and `Num3` things completes
// its three tiers, each once, worth the current map's mission values. A thing counts once,
// however many colliders or bodies it has: the rider with all its limbs, the vehicle, a crate.
#include "core/LevelGoal.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"

#include <cstdint>
#include <vector>

namespace wr {

class Ro : public Component {
  public:
    /// The "Goal" text stands this far from the box.
    static constexpr float kTextOffsetX = -5, kTextOffsetY = 10;

    int32_t Num1 = 1, Num2 = 2, Num3 = 3;
    LevelGoal goal;
    Template Point;
    int32_t Score1 = 0, Score2 = 0, Score3 = 0;
    int32_t CountBox = 0;
    bool isdavao1 = false, isdavao2 = false, isdavao3 = false;

    /// The tier `count` objects reach (1 to 3), or 0 below `Num1`.
    int Tier(int32_t count) const;
    /// The thing `other` belongs to: the topmost object above its body (or above it, without one).
    static GameObject& ThingOf(Collider& other);

    void onStart() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<Ro>& t) {
        t.field("Num1", &Ro::Num1)
            .field("Num2", &Ro::Num2)
            .field("Num3", &Ro::Num3)
            .field("Point", &Ro::Point);
    }

  private:
    void reach(int tier);
    /// Things counted so far.
    std::vector<Ref<GameObject>> counted_;
};

} // namespace wr
