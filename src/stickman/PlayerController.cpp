#include "stickman/PlayerController.h"

#include "core/EventDispatcher.h"
#include "core/RunCommands.h"
#include "core/RunState.h"
#include "platform/physics/Physics2D.h"
#include "stickman/PhysicsUtils.h"
#include "stickman/StickmanPlayer.h"

#include <algorithm>

namespace wr {

void PlayerController::reflect(TypeBuilder<PlayerController>& t) {
    t.field("Gravity", &PlayerController::Gravity)
        .field("rateJump", &PlayerController::rateJump)
        .field("isPlayerMotor", &PlayerController::isPlayerMotor)
        .field("ArrowDirec", &PlayerController::ArrowDirec)
        .op("setlayerPhysic", &PlayerController::setlayerPhysic)
        .op("OffGrab", &PlayerController::OffGrab)
        .op("setJump", &PlayerController::setJump);
}

void PlayerController::onCreate() {
    RegisterListener(this, EventID::OnGetDirecArrow, &PlayerController::OnGetDirecArrowEvent);
    RegisterListener(this, EventID::OnCarCollisionWall, &PlayerController::OnCarCollisionWallEvent);
    RegisterListener(this, EventID::OnOutCar, &PlayerController::OnOutCarEvent);
    stickman.reset(gameObject().getComponent<StickmanPlayer>());
}

void PlayerController::onDestroy() {
    if (auto* bus = EventDispatcher::InstanceIfExist()) {
        bus->RemoveListener(EventID::OnGetDirecArrow,
                            EventListener::bind(this, &PlayerController::OnGetDirecArrowEvent));
        bus->RemoveListener(EventID::OnCarCollisionWall,
                            EventListener::bind(this, &PlayerController::OnCarCollisionWallEvent));
        bus->RemoveListener(EventID::OnOutCar,
                            EventListener::bind(this, &PlayerController::OnOutCarEvent));
    }
}

template <class T> static std::vector<Ref<T>> gather(const GameObject& root) {
    std::vector<Ref<T>> out;
    for (T* c : root.getComponentsInChildren<T>(true))
        out.emplace_back(c);
    return out;
}

void PlayerController::gatherHands() {
    Hands = gather<StickmanhandControl>(gameObject());
}

bool PlayerController::isGripJoint(const HingeJoint2D& joint) const {
    return std::any_of(Hands.begin(), Hands.end(),
                       [&](const Ref<StickmanhandControl>& h) { return h && h->hin == &joint; });
}

void PlayerController::onStart() {
    // Gather the ragdoll. The grip may already hold the vehicle (the run set-up can grab
    // before this first frame): grip joints keep their own strength and are not ragdoll joints.
    isOutCar = false;
    _MylistRigi = gather<Rigidbody2D>(gameObject());
    _MySprites = gather<SpriteRenderer>(gameObject());
    gatherHands();
    _MyHingeJoin2D.clear();
    for (auto& j : gather<HingeJoint2D>(gameObject()))
        if (!isGripJoint(*j)) _MyHingeJoin2D.push_back(j);
    // Start positions.
    LocalpositionCpn.clear();
    for (auto& rb : _MylistRigi)
        LocalpositionCpn.push_back(rb->transform().localPosition());
    VeloZero.clear();
    // The ragdoll's joints hold unless torn hard.
    for (auto& j : _MyHingeJoin2D) {
        j->setAutoConfigureConnectedAnchor(false);
        j->setBreakForce(kRagdollJointBreak);
        j->setBreakTorque(kRagdollJointBreak);
    }
    // Mass and gravity.
    SetAllRigibody(Gravity);
}

void PlayerController::SetAllRigibody(float gra) {
    for (auto& rb : _MylistRigi) {
        if (!rb) continue;
        rb->setUseAutoMass(false);
        rb->setMass(1);
        rb->setGravityScale(gra);
    }
}

void PlayerController::SetOffVelocity() {
    setvelocity({0, 0});
}

void PlayerController::setvelocity(Vec2 velo) {
    for (auto& rb : _MylistRigi)
        if (rb) rb->setVelocity(velo);
}

void PlayerController::SetVerticalForce(float Force, Vec3 Direc) {
    for (auto& rb : _MylistRigi) {
        if (!rb) continue;
        rb->setVelocity({0, 0});
        rb->addForce(Direc.xy() * Force);
    }
}

void PlayerController::setIsKillnematicAll(bool istrue) {
    for (auto& rb : _MylistRigi)
        if (rb) rb->setBodyType(istrue ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void PlayerController::SetHandControl(Rigidbody2D& rigi, bool /*isState*/) {
    // The hands and the grip strength.
    gatherHands();
    float grip = isPlayerMotor ? kMotorGripForce : kGripForce;
    // Each hand holds the vehicle at the point where it is now.
    for (auto& hand : Hands) {
        if (!hand) continue;
        hand->breakForce = grip;
        auto& hin = hand->gameObject().addComponent<HingeJoint2D>();
        hin.setAutoConfigureConnectedAnchor(false);
        Vec3 handPoint = hand->transform().transformPoint(hin.anchor());
        hin.setConnectedAnchor(rigi.transform().inverseTransformPoint(handPoint).xy());
        hin.setBreakForce(hand->breakForce);
        hin.setBreakTorque(hand->breakForce);
        hin.setConnectedBody(&rigi);
        hand->hin.reset(&hin);
    }
}

void PlayerController::OffGrab() {
    gatherHands();
    for (auto& hand : Hands) {
        if (!hand || !hand->hin) continue;
        hand->hin->setEnabled(false);
        hand->hin->setConnectedBody(nullptr);
    }
}

Vec2 PlayerController::throwForce(Vec2 unit) const {
    // The launch direction's angle from straight up.
    float a = PhysicsUtils::GetSignedAngle(unit);
    // Steep or backward launches push weakly; from 70 degrees on at full strength.
    float factor =
        std::clamp(std::clamp(a, kMinJumpAngle, kMaxJumpAngle) / kFullJumpAngle, 0.0f, 1.0f);
    return unit * factor * rateJump;
}

Vec2 PlayerController::ThrowVelocity(Vec2 direction) const {
    return throwForce(direction.normalized()) * kThrowSpeedPerForce;
}

Vec2 PlayerController::FallAcceleration() const {
    return Physics2D::gravity() * Gravity;
}

void PlayerController::setJump() {
    ArrowDirec = ArrowDirec.normalized();
    // Every body stops and leaves along the launch direction. The push is a change of
    // speed (kThrowSpeedPerForce per unit of force, whatever a limb weighs): as a one-step force
    // it would move 1 kg limbs by under 0.3 units a second, less still in the slow motion that
    // follows a wall hit, and throw nobody clear of the wreck.
    Vec2 force = throwForce(ArrowDirec);
    for (auto& rb : _MylistRigi) {
        if (!rb) continue;
        rb->setVelocity({0, 0});
        rb->addForce(force * (kThrowSpeedPerForce * rb->mass()), ForceMode2D::Impulse);
    }
}

void PlayerController::SetLayerSprite(std::string_view idex) {
    for (auto& s : _MySprites)
        if (s) s->sortingLayerName = std::string(idex);
}

void PlayerController::setlayerPhysic() {
    for (auto& s : _MySprites)
        if (s) s->gameObject().setLayer(kOutOfCarLayer);
}

void PlayerController::OnGetDirecArrowEvent(const EventParam& param) {
    if (auto v = param.get<Vec3>()) ArrowDirec = v->xy();
}

void PlayerController::OnCarCollisionWallEvent(const EventParam&) {
    bool grounded = stickman && stickman->isGrounded;
    if (grounded || isOutCar || isJumped) return;
    isJumped = true;
    OffGrab();
    RunLink::SetOffWall();
    // An aim still held throws along the arrow (and the arc) shown now.
    if (Vec2 aim; RunLink::aimShown(aim)) ArrowDirec = aim;
    setJump();
    // A thrown rider leaves the wreck behind at once: on the out-of-vehicle layer his limbs no
    // longer catch on his own vehicle's body while it crumples against the wall.
    setlayerPhysic();
    SetLayerSprite("Player");
}

void PlayerController::onTriggerEnd(Collider& other) {
    GameObject& o = other.gameObject();
    if ((o.compareTag("OUTCAR") || o.compareTag("OUTCAR2")) && !isOutCar) {
        isOutCar = true;
        OffGrab();
        PostEvent(this, EventID::OnOutCar);
    }
    if (o.compareTag("CheckOutCar")) invoke("setlayerPhysic", kOutOfCarLayerDelay);
}

WR_REGISTER_COMPONENT(PlayerController);

} // namespace wr
