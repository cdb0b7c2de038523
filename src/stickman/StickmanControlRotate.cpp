/*
 * Puts the rider's segments into the seated layout at start and, while stateGrab is set, turns the
 * body and limbs step by step into the grabbing pose. onUpdate converts the turning speed into
 * this frame's step, and GrabStep applies it through turnTowards. GrabStep clears stateGrab itself
 * once the root is upright, so the flag must be set again for another grab.
 */
#include "stickman/StickmanControlRotate.h"

#include "core/EventDispatcher.h"
#include "platform/runtime/Engine.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "stickman/StickmanPlayerInfoPositonCpn.h"

namespace wr {
namespace {
using Layout = StickmanPlayerInfoPositonCpn;

// Unassigned segments are skipped, so a partly filled rider can still be laid out.
void place(const Ref<GameObject>& o, Vec3 local) {
    if (o) o->transform().setLocalPosition(local);
}

void place(const std::vector<Ref<GameObject>>& list, Vec3 local) {
    for (auto& o : list)
        place(o, local);
}

/// `angle` turned towards `target` by at most `step` degrees (landing on it when closer).
float turnTowards(float angle, float target, float step) {
    // With target 0 and step 8, an angle of 30 becomes 22, while 5 lies within the step and
    // becomes exactly 0 instead of overshooting to -3.
    float d = deltaAngle(angle, target);
    if (std::abs(d) <= step) return target;
    return angle + (d > 0 ? step : -step);
}
} // namespace

void StickmanControlRotate::reflect(TypeBuilder<StickmanControlRotate>& t) {
    using C = StickmanControlRotate;
    t.field("BodyTop", &C::BodyTop)
        .field("Neck", &C::Neck)
        .field("Head", &C::Head)
        .field("H1", &C::H1)
        .field("H2", &C::H2)
        .field("H3", &C::H3)
        .field("L", &C::L)
        .field("L2", &C::L2)
        .field("IT", &C::IT)
        .field("To", &C::To)
        .field("speedrt", &C::speedrt)
        .op("setTranFormStickman", &C::setTranFormStickman);
}

void StickmanControlRotate::setTranFormStickman() {
    // Both sides take the left-hand rows; the right-hand rows hold the same values.
    place(BodyTop, Layout::bodyTopPos);
    place(Neck, Layout::Neck);
    place(Head, Layout::head);
    place(H1, Layout::HL1);
    place(H2, Layout::HL2);
    place(H3, Layout::Hand1);
    place(L, Layout::LL1);
    place(L2, Layout::LL2);
    place(IT, Layout::LIT);
}

void StickmanControlRotate::onStart() {
    RegisterListener(this, EventID::OnCarCollisionWall,
                     &StickmanControlRotate::OnCarCollisionWallEvent);
    p.reset(gameObject().getComponent<PlayerController>());
    stick.reset(gameObject().getComponent<StickmanPlayer>());
    setTranFormStickman();
}

void StickmanControlRotate::onDestroy() {
    if (auto* bus = EventDispatcher::InstanceIfExist())
        bus->RemoveListener(
            EventID::OnCarCollisionWall,
            EventListener::bind(this, &StickmanControlRotate::OnCarCollisionWallEvent));
}

void StickmanControlRotate::onUpdate() {
    // At a speed of 500 and a frame of 0.02 s the step is 10 degrees.
    if (stateGrab) GrabStep(speedrt * engine().time().deltaTime);
}

// The order of the arm loops matters: the first segments read the second segments' angles before
// those move. With a second segment at 40 and a step of 8, both end at 32; with the loops swapped
// the first would get 24.
void StickmanControlRotate::GrabStep(float step) {
    // The whole rider turns upright.
    Transform& root = transform();
    // The last step lands on the target itself, which the exact comparison with the identity
    // rotation at the end relies on.
    root.setAngle(turnTowards(root.angle(), 0, step));
    // Each first arm segment takes its second segment's turn, one step nearer straight.
    for (size_t i = 0; i < H1.size(); ++i)
        if (H1[i] && i < H2.size() && H2[i])
            H1[i]->transform().setLocalAngle(turnTowards(H2[i]->transform().localAngle(), 0, step));
    // Forearms straighten, thighs swing round, shins straighten.
    for (auto& o : H2)
        if (o) o->transform().setLocalAngle(turnTowards(o->transform().localAngle(), 0, step));
    // A segment at 100 goes to 110 with a step of 10 and would need eight steps to reach 180.
    // Limbs move only as long as the root keeps the pose running.
    for (auto& o : L)
        if (o)
            o->transform().setLocalAngle(
                turnTowards(o->transform().localAngle(), kGrabLegAngle, step));
    for (auto& o : L2)
        if (o) o->transform().setLocalAngle(turnTowards(o->transform().localAngle(), 0, step));
    // Upright: the pose is done.
    if (root.rotation() == Quat{}) stateGrab = false;
}

WR_REGISTER_COMPONENT(StickmanControlRotate);

} // namespace wr
