/*
 * Resolves the chosen direction into a unit vector at start, then adds force along it to the
 * attached body of a collider staying in the zone.
 */
#include "world/props/windsScript.h"

#include "platform/physics/Rigidbody2D.h"

namespace wr {

void windsScript::onStart() {
    switch (MyDirec) {
    case Direction::up:
        Dir = {0, 1};
        // Changes `speed` itself, so this must run only once: the default 50 becomes 100, and a
        // second run would make it 200.
        speed *= kUpFactor;
        break;
    case Direction::down:
        Dir = {0, -1};
        break;
    case Direction::left:
        Dir = {-1, 0};
        break;
    default:
        Dir = {1, 0};
        break;
    }
}

void windsScript::onTriggerContinue(Collider& other) {
    if (Rigidbody2D* body = other.attachedRigidbody()) body->addForce(Dir * speed);
}

WR_REGISTER_COMPONENT(windsScript);

} // namespace wr
