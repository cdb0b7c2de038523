/*
 * Bursts a projectile at its first accepted contact, then switches it off. `isCollisioned` blocks
 * further contacts until `onEnable` clears it for the next use.
 */
#include "world/traps/BulletCollision.h"

#include "effects/SimplePool.h"
#include "platform/audio/Audio.h"
#include "world/WorldEffects.h"

namespace wr {

void BulletCollision::DisableIvo() {
    // Parking switches it off; a projectile of no pool template is only switched off.
    if (SimplePool* pool = SimplePool::_instance.get()) pool->PoolObject(gameObject());
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

void BulletCollision::onCollisionBegin(const Collision& collision) {
    if (isCollisioned) return;
    // Returning before the flag is set leaves the projectile able to burst on a later contact.
    if (collision.gameObject && ignoreLayers.contains(collision.gameObject->layer())) return;
    isCollisioned = true;
    // A collision without contact points bursts at the projectile's own position.
    Vec3 at =
        collision.contactCount > 0 ? Vec3(collision.getContact(0).point) : transform().position();
    if (GameObject* fx = WorldEffects::Place(kBurstEffect, at))
        fx->transform().setLocalScale({kBurstScale, kBurstScale, 1});
    DisableIvo();
    Audio::playEffect("explosion");
}

WR_REGISTER_COMPONENT(BulletCollision);

} // namespace wr
