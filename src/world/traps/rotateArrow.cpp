/*
 * Runs an arrow through two phases split by CollisionOccurred. In flight, onUpdate turns it along
 * its velocity; onCollisionBegin then picks a reaction by layer, and setArrow stops the body. Once
 * stuck, onUpdate fades the arrow if canHideArrow is set, or first starts a wait that sets it.
 * setonStart returns a used arrow to flight.
 */
#include "world/traps/rotateArrow.h"

#include "economy/StorageLocal.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "world/WorldEffects.h"

#include <cmath>

namespace wr {

void rotateArrow::reset() {
    rigi.reset(gameObject().getComponent<Rigidbody2D>());
    alpha = 1;
    life_loss = 0.5f;
}

void rotateArrow::onStart() {
    reset();
}

void rotateArrow::setonStart() {
    reset();
    canHideArrow = true;
    isvao = false;
    CollisionOccurred = false;
    // Undoes what sticking did: setArrow left the body kinematic and the collider a trigger, and
    // solid ground froze all constraints.
    if (rigi) {
        rigi->setBodyType(RigidbodyType2D::Dynamic);
        rigi->setConstraints(RigidbodyConstraints2D::None);
    }
    if (auto* box = gameObject().getComponent<BoxCollider2D>()) box->setIsTrigger(false);
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>())
        sprite->color = {color_r, color_g, color_b, color_a};
}

void rotateArrow::setRigibody(float gra) {
    rigi.reset(gameObject().getComponent<Rigidbody2D>());
    if (rigi) rigi->setGravityScale(gra);
}

// Does nothing until reset or setRigibody has stored a body.
void rotateArrow::AddforceArrow(Vec2 force) {
    if (rigi) rigi->addForce(force);
}

void rotateArrow::setArrow(const Collision&) {
    CollisionOccurred = true;
    if (rigi) {
        // Cleared because a kinematic body still moves by its velocity.
        rigi->setVelocity({0, 0});
        rigi->setBodyType(RigidbodyType2D::Kinematic);
    }
    if (auto* box = gameObject().getComponent<BoxCollider2D>()) box->setIsTrigger(true);
}

void rotateArrow::onUpdate() {
    if (rigi && !CollisionOccurred) {
        Vec2 v = rigi->velocity();
        // A zero velocity has no direction, so the last angle is kept.
        if (v != Vec2{}) transform().setAngle(std::atan2(v.y, v.x) * kRadToDeg);
    }
    if (!CollisionOccurred) return;
    if (canHideArrow) {
        fade();
    } else if (!isvao) {
        // canHideArrow stays false during the wait, so without this flag each frame would start
        // another routine.
        isvao = true;
        startRoutine(allowFadeLater());
    }
}

void rotateArrow::fade() {
    // At a life_loss of 0.5, an alpha of 1 runs out in 2 game seconds.
    alpha -= engine().time().deltaTime * life_loss;
    if (auto* sprite = gameObject().getComponent<SpriteRenderer>())
        sprite->color = {color_r, color_g, color_b, alpha};
    if (alpha <= 0) gameObject().setActive(false);
}

Routine rotateArrow::allowFadeLater() {
    co_await Wait::realSeconds(kFadeWaitRealSeconds);
    canHideArrow = true;
}

void rotateArrow::onCollisionBegin(const Collision& collision) {
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (CollisionOccurred) {
        Vec3 p = transform().position();
        transform().setPosition({other->transform().position().x, p.y, p.z});
        return;
    }
    int layer = other->layer();
    // The masks are tested in this order, so a layer present in several takes the first match.
    if (_LayerColl.contains(layer)) {
        setArrow(collision);
        if (rigi) rigi->setConstraints(RigidbodyConstraints2D::FreezeAll);
        canHideArrow = false;
    } else if (_LayerObject.contains(layer)) {
        setArrow(collision);
        canHideArrow = true;
        gameObject().setParent(other);
    } else if (_layerpeople.contains(layer)) {
        hitPerson(collision, *other);
    }
}

void rotateArrow::hitPerson(const Collision& collision, GameObject& other) {
    if (auto* box = gameObject().getComponent<BoxCollider2D>()) box->setIsTrigger(true);
    if (collision.contactCount > 0) {
        WorldEffects::Place("Blood", other.transform().position(), transform().angle());
        if (auto* body = other.getComponent<Rigidbody2D>()) {
            // The push runs from the contact to the person's position: 0.5 units at a relative
            // speed of 4 gives 600.
            Vec2 push = other.transform().position().xy() - collision.getContact(0).point;
            body->addForce(push * collision.relativeVelocity.length() * kPeopleShove);
        }
    }
    canHideArrow = false;
    setArrow(collision);
    gameObject().setParent(&other);
}

WR_REGISTER_COMPONENT(rotateArrow);

} // namespace wr
