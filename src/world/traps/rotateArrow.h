#pragma once
// An arrow in flight: it points along its velocity, sticks into what it hits (freezing in
// solid ground, riding along in objects, bleeding and shoving people) and fades away.
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class rotateArrow : public Component {
  public:
    /// Real seconds an arrow stuck in the ground or a person stays before it may fade.
    static constexpr float kFadeWaitRealSeconds = 5.5f;
    /// Shove of a person hit, per unit of distance and of relative speed.
    static constexpr float kPeopleShove = 300;

    bool CollisionOccurred = false;
    LayerMask _LayerColl;
    LayerMask _LayerObject;
    LayerMask _layerpeople;
    float alpha = 1;
    float life_loss = 0.5f;
    float color_r = 1, color_g = 1, color_b = 1, color_a = 1;
    Ref<Rigidbody2D> rigi;
    bool canHideArrow = true;
    bool isvao = false;

    /// Resets the arrow for a launch.
    void setonStart();
    /// Stores the body and sets its gravity scale.
    void setRigibody(float gra);
    /// Adds `force` (newtons, over the next step) to the body.
    void AddforceArrow(Vec2 force);
    /// Sticks: no velocity, kinematic, its collider a trigger.
    void setArrow(const Collision& collision);

    void onStart() override;
    void onUpdate() override;
    void onCollisionBegin(const Collision& collision) override;

    static void reflect(TypeBuilder<rotateArrow>& t) {
        t.field("_LayerColl", &rotateArrow::_LayerColl)
            .field("_LayerObject", &rotateArrow::_LayerObject)
            .field("_layerpeople", &rotateArrow::_layerpeople)
            .field("life_loss", &rotateArrow::life_loss);
    }

  private:
    void reset();
    void fade();
    void hitPerson(const Collision& collision, GameObject& other);
    Routine allowFadeLater();
};

} // namespace wr
