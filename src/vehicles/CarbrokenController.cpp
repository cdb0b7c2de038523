#include "vehicles/CarbrokenController.h"

#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Random.h"
#include "run/GameManager.h"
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
    ListCpnCar.clear();
    for (auto& child : gameObject().children())
        ListCpnCar.emplace_back(child.get());
}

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
        // 1. Push strength.
        if (GameManager::isInMenu()) {
            Dir = {1, 1};
            rd = kMenuPartPush;
        } else {
            rd = Random::range(kMinPartPush, kMaxPartPush);
        }
        // 2. A body of its own (first, so the outline never joins the vehicle's body) and a
        //    collider in the shape of its picture.
        Rigidbody2D* body = part->getComponent<Rigidbody2D>();
        if (!body) body = &part->addComponent<Rigidbody2D>();
        if (!part->getComponent<PolygonCollider2D>()) givePartOutline(*part);
        // 3. Away it goes.
        body->setGravityScale(Gravity);
        body->addForce(Dir.normalized() * rd);
        // 4. Out of the way of play a moment later.
        startRoutine(moveToFreedLayer(Ref<GameObject>(part)));
    }
    tier.clear();
}

Routine CarbrokenController::moveToFreedLayer(Ref<GameObject> part) {
    co_await Wait::seconds(kSecondsBeforeFreedLayer);
    if (part) part->setLayer(kFreedPartLayer);
}

void CarbrokenController::BrokenObjectSpecial() {
    // 1. Push factor of this break.
    if (GameManager::isInMenu()) {
        Dir = {1, 1};
        rd = kMenuSpecialPush;
    } else {
        rd = Random::range(0.0f, kMaxSpecialPush);
    }
    // 2. Every special part that does not fly yet; the push is not normalised, so it grows
    //    with the impact folded into the direction.
    for (auto& ref : ListSpecial) {
        GameObject* part = ref.get();
        if (!part || part->getComponent<Rigidbody2D>()) continue;
        auto& body = part->addComponent<Rigidbody2D>();
        body.setMass(kSpecialMass);
        body.setGravityScale(kSpecialGravity);
        if (!part->getComponent<PolygonCollider2D>()) givePartOutline(*part);
        body.addForce(Dir * rd);
    }
}

void CarbrokenController::SetLayerSpecial() {
    for (auto& ref : ListSpecial) {
        GameObject* part = ref.get();
        if (!part) continue;
        if (!part->getComponent<PolygonCollider2D>()) givePartOutline(*part);
        part->setLayer(kSpecialPartLayer);
    }
}

} // namespace wr
