#pragma once
// The goal: the first ball to enter it scores (whoever kicked it), and is slowed down.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"

#include <cstdint>

namespace wr {

class GoalKeeper : public Component {
  public:
    static constexpr const char* kBallTag = "Ball";
    /// The "Goal" text stands this far left of the goal.
    static constexpr float kTextOffsetX = -10;

    float Rate = 1;
    int32_t Score = 300;
    bool isChecked = false;
    Template Point;

    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<GoalKeeper>& t) {
        t.field("Rate", &GoalKeeper::Rate)
            .field("Score", &GoalKeeper::Score)
            .field("Point", &GoalKeeper::Point);
    }

  private:
    void score();
};

} // namespace wr
