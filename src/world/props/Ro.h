#pragma once
// A box that counts what falls into it: reaching `Num1`, `Num2` and `Num3` things completes
// its three tiers, each once, worth the current map's mission values. A thing counts once,
// however many colliders or bodies it has: the rider with all its limbs, the vehicle, a crate.
// With a `road` step the first tier completes that road-map step and each later tier the one
// after it (a tier past the last step only scores), so the box's steps stay its own whatever
// the other props of the level did first; without one each tier completes the next step.
#include "core/LevelGoal.h"
#include "core/RoadType.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace wr {

class Ro : public Component {
  public:
    /// The "Goal" text stands this far from the box.
    static constexpr float kTextOffsetX = -5, kTextOffsetY = 10;

    int32_t Num1 = 1, Num2 = 2, Num3 = 3;
    RoadType road = RoadType::None;
    LevelGoal goal;
    Template Point;
    int32_t Score1 = 0, Score2 = 0, Score3 = 0;
    int32_t CountBox = 0;
    bool isdavao1 = false, isdavao2 = false, isdavao3 = false;

    /// The tier `count` objects reach (1 to 3), or 0 below `Num1`.
    int Tier(int32_t count) const;
    /// The thing `other` belongs to: the topmost object above its body (or above it, without one).
    static GameObject& ThingOf(Collider& other);
    /// The road-map step tier `tier` (1 to 3) completes: None for the next step (no `road`),
    /// `road` for the first tier and the steps after it, or nullopt past the last step.
    std::optional<RoadType> StepOf(int tier) const;

    void onStart() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<Ro>& t) {
        t.field("Num1", &Ro::Num1)
            .field("Num2", &Ro::Num2)
            .field("Num3", &Ro::Num3)
            .field("Point", &Ro::Point)
            .field("road", &Ro::road);
    }

  private:
    void reach(int tier);
    /// Things counted so far.
    std::vector<Ref<GameObject>> counted_;
};

} // namespace wr
