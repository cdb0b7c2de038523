/*
 * Turns a vehicle's parts into free bodies according to the strength of an impact. Collision
 * shapes are computed once, normally at the start; isBroken then picks the lists to free, and each
 * freed part gets a body, the wreck's collision group, its shape and a push. Tier lists are
 * emptied as they are used, while the special list stays filled and a part's own rigid body marks
 * it as already flying. Both ways of freeing share Dir and rd as the current push.
 */
#include "vehicles/CarbrokenController.h"

#include "core/RunState.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Random.h"
#include "vehicles/PartOutline.h"

namespace wr {

WR_REGISTER_COMPONENT(CarbrokenController);

void CarbrokenController::reflect(TypeBuilder<CarbrokenController>& t) {
    using C = CarbrokenController;
    t.field("ListSpecial", &C::ListSpecial)
        .field("ListObjectNormalDame", &C::ListObjectNormalDame)
        .field("ListObjectNormalDame1", &C::ListObjectNormalDame1)
        .field("ListObjectNormalDame2", &C::ListObjectNormalDame2)
        .field("Gravity", &C::Gravity)
        .field("Dir", &C::Dir)
        .field("DameNomarl1", &C::DameNomarl1)
        .field("DameNormal2", &C::DameNormal2);
}

void CarbrokenController::onStart() {
    // Emptied first so that a repeated start lists no child twice. joinWreck later finds the
    // wheels through this list.
    ListCpnCar.clear();
    for (auto& child : gameObject().children())
        ListCpnCar.emplace_back(child.get());
    prepareShapes();
}

void CarbrokenController::prepareShapes() {
    // A flag rather than a test for an empty shapes_, since vehicles without parts would repeat
    // the work. giveShape also calls this, so shapes exist even when SetLayerSpecial runs before
    // the start.
    if (shapesPrepared_) return;
    shapesPrepared_ = true;
    for (auto* list :
         {&ListSpecial, &ListObjectNormalDame, &ListObjectNormalDame1, &ListObjectNormalDame2})
        for (auto& ref : *list)
            if (GameObject* part = ref.get()) shapes_.push_back({ref, partShape(*part)});
}

void CarbrokenController::giveShape(GameObject& part) {
    // A special part that got its collider in SetLayerSpecial keeps it when it breaks off later.
    if (part.getComponent<PolygonCollider2D>()) return;
    prepareShapes();
    for (auto& prepared : shapes_)
        if (prepared.part.get() == &part) {
            givePartShape(part, prepared.shape);
            return;
        }
    givePartShape(part, partShape(part)); // a part added to a list after the start
}

void CarbrokenController::joinWreck(Rigidbody2D& part) {
    if (wreckGroup_ == 0) {
        // The counter is shared by all vehicles, so each wreck gets its own number: the first 1,
        // the next 2. Counting up before use keeps 0 free to mean "not broken yet".
        static uint32_t lastGroup = 0;
        wreckGroup_ = ++lastGroup;
        if (auto* own = gameObject().getComponent<Rigidbody2D>())
            own->setCollisionGroup(wreckGroup_);
        for (auto& child : ListCpnCar) // the wheels
            if (auto* wheel = child ? child->getComponent<Rigidbody2D>() : nullptr)
                wheel->setCollisionGroup(wreckGroup_);
    }
    part.setCollisionGroup(wreckGroup_);
}

// With the default limits of 100 and 300, a force of 50 frees tier 0, 200 adds tier 1 and the
// special parts, and 300 adds tier 2. A force equal to a limit counts as reaching it.
void CarbrokenController::isBroken(Vec2 Direc, float Force) {
    Dir = Direc;
    if (Force < DameNomarl1) {
        detachTier(ListObjectNormalDame);
        return;
    }
    detachTier(ListObjectNormalDame);
    detachTier(ListObjectNormalDame1);
    if (Force >= DameNormal2) detachTier(ListObjectNormalDame2);
    BrokenObjectSpecial();
}

void CarbrokenController::detachTier(std::vector<Ref<GameObject>>& tier) {
    for (auto& ref : tier) {
        GameObject* part = ref.get();
        if (!part) continue;
        // Push strength.
        if (RunLink::isInMenu()) {
            Dir = {1, 1};
            rd = kMenuPartPush;
        } else {
            rd = Random::range(kMinPartPush, kMaxPartPush);
        }
        // A body of its own (first, so the shape never joins the vehicle's body) in the
        // wreck's group, and its prepared collision shape.
        Rigidbody2D* body = part->getComponent<Rigidbody2D>();
        if (!body) body = &part->addComponent<Rigidbody2D>();
        joinWreck(*body);
        giveShape(*part);
        // Away it goes.
        body->setGravityScale(Gravity);
        // Normalising leaves the strength to rd alone: Dir {3, 4} with rd 500 pushes by {300,
        // 400}.
        body->addForce(Dir.normalized() * rd);
        // Out of the way of play a moment later.
        startRoutine(moveToFreedLayer(Ref<GameObject>(part)));
    }
    // An empty tier makes a later crash pass over it, so no part is pushed or scheduled twice.
    tier.clear();
}

Routine CarbrokenController::moveToFreedLayer(Ref<GameObject> part) {
    co_await Wait::seconds(kSecondsBeforeFreedLayer);
    // The part may have been destroyed during the wait, hence the test.
    if (part) part->setLayer(kFreedPartLayer);
}

void CarbrokenController::BrokenObjectSpecial() {
    // Push factor of this break.
    if (RunLink::isInMenu()) {
        Dir = {1, 1};
        rd = kMenuSpecialPush;
    } else {
        rd = Random::range(0.0f, kMaxSpecialPush);
    }
    // Every special part that does not fly yet; the push is not normalised, so it grows
    // with the impact folded into the direction.
    for (auto& ref : ListSpecial) {
        GameObject* part = ref.get();
        // The list is not cleared, so this test is what keeps a second break from pushing flying
        // parts again.
        if (!part || part->getComponent<Rigidbody2D>()) continue;
        auto& body = part->addComponent<Rigidbody2D>();
        body.setMass(kSpecialMass);
        body.setGravityScale(kSpecialGravity);
        joinWreck(body);
        giveShape(*part);
        // The length of Dir counts here: Dir {200, 0} with rd 2.5 pushes by {500, 0}.
        body.addForce(Dir * rd);
    }
}

// The parts get a collider but no body yet, so BrokenObjectSpecial still counts them as attached.
void CarbrokenController::SetLayerSpecial() {
    for (auto& ref : ListSpecial) {
        GameObject* part = ref.get();
        if (!part) continue;
        giveShape(*part);
        part->setLayer(kSpecialPartLayer);
    }
}

} // namespace wr
