/*
 * Recolours a ring once when an object on an accepted layer touches it, and can attach a timed
 * fire effect to that object. Collisions and triggers both lead to `pass`, where `isOver` lets
 * only the first accepted contact through until `onStart` clears it.
 */
#include "world/props/ringScript.h"

#include "core/RunState.h"
#include "platform/runtime/Engine.h"
#include "world/props/Follow.h"

namespace wr {

void ringScript::onStart() {
    if (!MySprite) MySprite.reset(gameObject().getComponent<SpriteRenderer>());
    if (MySprite) MySprite->color = StartColor;
    isOver = false;
    // The colour and flag are reset above this return, so plain rings get them too.
    if (!isFire || PrefParticle.empty()) return;
    for (auto& spot : ListTransPrefParticle)
        if (spot)
            engine().instantiate(PrefParticle, spot->transform().position(),
                                 spot->transform().rotation(), &gameObject());
}

void ringScript::onCollisionBegin(const Collision& collision) {
    if (collision.gameObject) pass(*collision.gameObject);
}

void ringScript::onTriggerBegin(Collider& other) {
    pass(other.gameObject());
}

void ringScript::pass(GameObject& other) {
    // The layer is tested before `isOver` is set, so a contact from another layer doesn't use up
    // the ring.
    if (isOver || !Layer.contains(other.layer())) return;
    isOver = true;
    if (MySprite) MySprite->color = EndColor;
    if (isFire && RunLink::playerCtrl()) setAlight(other);
}

void ringScript::setAlight(GameObject& other) {
    if (PrefLuaQuanhnguoi.empty()) return;
    // Turned -90 degrees about x, a flat 2D effect keeps its z angle of 0.
    GameObject* fire =
        engine().instantiate(PrefLuaQuanhnguoi, other.transform().position(), Quat{});
    if (!fire) return;
    // The effect is placed once at the object's position; this target is what `Follow` gets to
    // track.
    if (auto* follow = fire->getComponent<Follow>()) follow->target.reset(&other);
    engine().destroy(*fire, kClingingFireSeconds);
}

WR_REGISTER_COMPONENT(ringScript);

} // namespace wr
