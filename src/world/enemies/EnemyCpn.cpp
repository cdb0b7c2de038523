/*
 * Passes a body's contacts on to the enemy above it. The isColled flag is shared through that
 * enemy, so one contact among all its bodies is judged: it frees the ragdoll and, if the damage is
 * high enough, goes on to kill(). That marks the death, adds the score, applies gravity and may
 * push the body before the mission is checked.
 */
#include "world/enemies/EnemyCpn.h"

#include "economy/StorageLocal.h"
#include "effects/EffectsManager.h"
#include "platform/runtime/Random.h"
#include "progression/LevelGoalManager.h"
#include "stickman/PhysicsUtils.h"
#include "world/enemies/EnemyController.h"
#include "world/enemies/EnemyControllerMission.h"

namespace wr {
namespace {

void cry() {
    auto* sounds = EffectsManager::instance();
    if (!sounds) return;
    SoundPlaySettings s{Random::range(EnemyCpn::kCryVolumeMin, EnemyCpn::kCryVolumeMax),
                        Random::range(EnemyCpn::kCryPitchMin, EnemyCpn::kCryPitchMax)};
    sounds->PlaySoundOnce(sounds->GetPlayerRandomScreamSoundName(), s, EnemyCpn::kCryTimeDelay);
}

void scoreForGoal(int32_t score) {
    LevelGoalManager* goals = LevelGoalManager::instance.get();
    if (!goals) return;
    goals->goal.progress = GoalProgress::completed;
    goals->goal.Stats.numStats += score;
}

} // namespace

void EnemyCpn::onStart() {
    Enem.reset(gameObject().getComponentInParent<EnemyController>());
    rigi.reset(gameObject().getComponent<Rigidbody2D>());
    if (!Enem) logError(gameObject().path() + ": EnemyCpn: no EnemyController above it");
}

void EnemyCpn::onCollisionBegin(const Collision& collision) {
    if (!StorageLocal::instance()->TryBeginBlockColl()) return;
    // A first contact too weak to kill still uses up the enemy's single judgement, as isColled is
    // set before the damage is measured.
    if (!Enem || Enem->isColled) return;
    Enem->setIskinematic(false);
    Enem->isColled = true;
    float damage = PhysicsUtils::GetDamageByCollision(collision);
    // With DameCpn at 100, a damage of 40 gives exactly 100 and spares the enemy, while 41 gives
    // 102.5 and kills.
    if (Enem->DameCpn >= kKillDamageFactor * damage) return;
    kill(collision);
}

void EnemyCpn::kill(const Collision& collision) {
    cry();
    Enem->isdeath = true;
    scoreForGoal(Enem->Score);
    Enem->setRigiBody(Enem->Gravity);
    GameObject* other = collision.gameObject;
    if (other && rigi && layerPlayer.contains(other->layer())) {
        // Points from the other object's position to this body's, so the push drives the body away
        // from what hit it.
        Vec2 away = (transform().position() - other->transform().position()).xy().normalized();
        rigi->addForce(away * kPlayerHitForce);
    }
    Enem->setIskinematic(false);
    // Has to follow the setting of isdeath, because the mission counts that flag and would miss
    // this kill.
    if (Enem->isCheckMission)
        if (auto* mission = EnemyControllerMission::instance()) mission->CheckMission();
}

void EnemyCpn::onJointBroken(float) {
    gameObject().setLayer(kBrokenLayer);
}

WR_REGISTER_COMPONENT(EnemyCpn);

} // namespace wr
