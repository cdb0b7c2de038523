#pragma once
// A wind zone: every body inside is pushed along the wind's direction each physics step; an
// up wind blows twice as hard.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

namespace wr {

enum class Direction { up = 0, down = 1, right = 2, left = 3 };

class windsScript : public Component {
  public:
    /// An up wind's speed is multiplied by this (it works against gravity).
    static constexpr float kUpFactor = 2;

    Direction MyDirec = Direction::right;
    Vec2 Dir{0, 0};
    float speed = 50;

    void onStart() override;
    void onTriggerContinue(Collider& other) override;

    static void reflect(TypeBuilder<windsScript>& t) {
        t.field("MyDirec", &windsScript::MyDirec).field("speed", &windsScript::speed);
    }
};

} // namespace wr

WR_ENUM_NAMES(wr::Direction, "up", "down", "right", "left");
