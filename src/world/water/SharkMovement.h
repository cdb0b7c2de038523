#pragma once
// A shark roaming a rectangle of the pool: it picks one of the bodies that fell into the water
// (one no other shark has picked), chases it while it stays inside the rectangle, and after a
// bite roams for a while before it hunts again.
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Reflect.h"

#include <string>
#include <vector>

namespace wr {

class Water2DController;

enum class SharkState { Idle = 0, Wander = 1, TargetIsFound = 2, dead = 3 };

class SharkMovement : public Component {
  public:
    /// Bounds of the random roaming rate, and the far bound of the chasing rate.
    static constexpr float kWanderRateMin = 0.25f;
    static constexpr float kChaseRateBound = 2.5f;
    /// Real seconds after a bite before the shark may hunt and turn again.
    static constexpr float kHuntPauseSeconds = 5.5f;

    Ref<Rigidbody2D> rigi;
    Ref<BoxCollider2D> boxcol2D;
    Ref<Animator> skeletonAnim;
    std::string wander = "wander";
    std::string attack = "attack";
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    bool isright = true;
    float speed = 0.5f;
    float timeWander = 3;
    float CountTimeWander = 0;
    SharkState State = SharkState::Idle;
    bool Idle = false;
    bool Wander = false;
    bool isWandering = false;
    bool CanFinding = true;
    bool Canflip = true;
    Ref<GameObject> Target;
    Ref<Water2DController> waterController;
    int32_t rd = 0;
    std::vector<Ref<GameObject>> targs;
    float XTarget = 0, YTarget = 0;

    /// Roams at once and stops hunting and turning for a pause of real time.
    void DelayCanFinding();
    /// Turns the shark round (a negative x scale faces left).
    void flip();

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<SharkMovement>& t) {
        using C = SharkMovement;
        t.field("wander", &C::wander)
            .field("attack", &C::attack)
            .field("MinX", &C::MinX)
            .field("MaxX", &C::MaxX)
            .field("MinY", &C::MinY)
            .field("MaxY", &C::MaxY)
            .field("isright", &C::isright)
            .field("speed", &C::speed)
            .field("timeWander", &C::timeWander)
            .field("State", &C::State)
            .field("Idle", &C::Idle)
            .field("Wander", &C::Wander)
            .field("CanFinding", &C::CanFinding);
    }

  private:
    void pickRoamingPoint();
    void roam();
    void chase();
    void giveUp();
    void lookForVictim();
    void face(bool right);
    void moveTowards(Vec2 point, float rate);
    void playAnimation(const std::string& name);
    bool insideRectangle() const;
    Routine huntPause();

    std::string playing_;
    RoutineHandle pause_;
};

} // namespace wr

WR_ENUM_NAMES(wr::SharkState, "Idle", "Wander", "TargetIsFound", "dead");
