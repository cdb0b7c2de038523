#pragma once
// A ring of a target board: every hit posts the board's road-map note and the ring's points;
// the first hit on the board also shows the points and completes the goal. What strikes it
// sticks: the struck body freezes, and the rider stops, weightless and kinematic.
#include "platform/physics/HingeJoint2D.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Template.h"

#include <cstdint>
#include <string>

namespace wr {

class TargetScript;

class TargetChildScript : public Component {
  public:
    int32_t Score = 0;
    std::string nameTarget;
    Template point;
    LayerMask _LayerCollision;
    Ref<TargetScript> tg;
    Ref<HingeJoint2D> _hingle2d;

    void onStart() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<TargetChildScript>& t) {
        t.field("Score", &TargetChildScript::Score)
            .field("nameTarget", &TargetChildScript::nameTarget)
            .field("point", &TargetChildScript::point)
            .field("_LayerCollision", &TargetChildScript::_LayerCollision);
    }

  private:
    void firstHit();
    void stick(Rigidbody2D& struck);
};

} // namespace wr
