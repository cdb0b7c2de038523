// The rocket ride of LV11 held on the gas through the game's own loop, seed 7: the rider's
// hands each grab the rocket once, their grips rest while the rider is carried, the
// rocket takes the grips with it when it blows up, and the run still ends.
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "support/LevelRun.h"
#include "vehicles/rocket/StickmanHandGrabRocket.h"

#include <gtest/gtest.h>

#include <vector>

namespace wr {
namespace {

constexpr int kLevel = 11;
constexpr long kFrameLimit = 90 * 60;

std::vector<StickmanHandGrabRocket*> hands(Engine& engine) {
    std::vector<StickmanHandGrabRocket*> out;
    engine.forEachObject([&](GameObject& o) {
        if (auto* h = o.getComponent<StickmanHandGrabRocket>()) out.push_back(h);
    });
    return out;
}

/// Joints from the hand to the rocket's body.
int rocketJoints(const StickmanHandGrabRocket& hand, const GameObject& rocket) {
    int n = 0;
    for (auto* j : hand.gameObject().getComponents<HingeJoint2D>())
        if (j->connectedBody() && &j->connectedBody()->gameObject() == &rocket) ++n;
    return n;
}

TEST(RocketRideRun, BothHandsGrabOnceAndTheRocketTakesTheGripsWithIt) {
    test::resetRunCounters();
    test::TempDir dir;
    GameSession session(test::gasHeldOptions(kLevel, dir));
    ASSERT_TRUE(session.start());
    test::makeMapCurrent(kLevel);
    Engine& engine = session.engine();
    Ref<GameObject> rocket(engine.find("Rocket"));
    ASSERT_TRUE(rocket);
    std::vector<StickmanHandGrabRocket*> riderHands;
    int carriedHolding = 0; // frames ending with a carried hand's grip acting
    bool heldAfterRocket = false;
    long frames = 0;
    for (; frames < kFrameLimit && !RunSignal::hasEnded(); ++frames) {
        session.run(1, false);
        if (riderHands.empty()) riderHands = hands(engine); // the rider comes with the run
        for (auto* hand : riderHands) {
            EXPECT_LE(rocketJoints(*hand, *rocket), 1) << "frame " << frames;
            HingeJoint2D* grip = hand->grip();
            auto* body = hand->gameObject().getComponent<Rigidbody2D>();
            if (grip && grip->isActive() && body->isKinematic()) ++carriedHolding;
            if (grip && !rocket->activeInHierarchy() && grip->isActive()) heldAfterRocket = true;
        }
    }
    EXPECT_LT(frames, kFrameLimit) << "the run ends by itself";
    ASSERT_EQ(riderHands.size(), 2u) << "both hands of the rider";
    EXPECT_FALSE(rocket->activeInHierarchy()) << "the rocket blew up";
    for (auto* hand : riderHands) {
        EXPECT_TRUE(hand->grabed) << "each hand reached the rocket";
        EXPECT_EQ(hand->grip(), nullptr) << "and let go when it vanished";
        EXPECT_EQ(rocketJoints(*hand, *rocket), 0);
        EXPECT_FALSE(hand->gameObject().getComponent<Rigidbody2D>()->isKinematic());
    }
    // The catch may come in a frame's last step; the grip rests from the next step on.
    EXPECT_LE(carriedHolding, 2) << "a carried hand's grip rests";
    EXPECT_FALSE(heldAfterRocket) << "no grip outlives the rocket";
}

} // namespace
} // namespace wr
