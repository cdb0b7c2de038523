// Wall crashes of the standard car at the impacts that decide each branch: which damage tiers
// and special parts come off, the push direction, death, the wall-hit post and the rider's
// hands; then the pre-crash zone that arms a full-force crash, enemies and leaving the car.
#include "VehicleFixture.h"

#include "core/EventDispatcher.h"
#include "economy/SettingsKeys.h"
#include "race/SlowmotionManager.h"
#include "stickman/PlayerController.h"
#include "ui/GUIManager.h"
#include "world/bridgeWall.h"

#include <cmath>

namespace wr::test {
namespace {

using Parts = std::vector<Ref<GameObject>>;

// Flies the standard car into a wall at chosen speeds and compares what came off, who let go and
// what was posted with the expected outcome. build() makes the scene, sets the damage thresholds
// and keeps copies of the part lists; crashAt() then steps until tempcol leaves zero, which marks
// the crash. Some tests call the car's contact handlers directly instead. A part has come off when
// it carries a Rigidbody2D, and allFree() refuses an empty list so that a tier without parts
// cannot pass. Tests that build several scenes call restart() before each, so one car has the
// world to itself.
bool allFree(const Parts& parts) {
    for (auto& p : parts)
        if (!p || !p->getComponent<Rigidbody2D>()) return false;
    return !parts.empty();
}
// Not the opposite of allFree(): with some parts off and some on, both return false. Asking for
// both answers thus demands that a tier goes as a whole or not at all.
bool noneFree(const Parts& parts) {
    for (auto& p : parts)
        if (p && p->getComponent<Rigidbody2D>()) return false;
    return true;
}
long wallHitPosts() {
    // The tally is shared by the whole dispatcher, so callers compare two readings instead of
    // relying on a start value.
    return EventDispatcher::postCounts()[static_cast<int>(EventID::OnCarCollisionWall)];
}

class WallCrash : public VehicleTest {
  protected:
    /// A standard car in the air at x = 0, a wall tagged "WALL" ahead, a rider holding on,
    /// and (when `zone`) the pre-crash zone between them.
    void build(bool zone, int bridgeHasWall, float throttle) {
        run().setGameState(GameState::before_gameplay); // the throttle stays where it is put
        Keys::ishaswall.set(bridgeHasWall);
        box("Bridge", {-50, -50}, {1, 1}, 0, "Bridge").addComponent<bridgeWall>();
        // The near face is at x = 14 and the zone spans 8.5 to 9.5, so the car meets the zone
        // first. Both reach from y = 0 to 40, which leaves room for the fall from 18 on the way.
        box("Wall", {16, 20}, {4, 40}, 0, "WALL");
        if (zone)
            box("PreCrashZone", {9, 20}, {1, 40}, 0, "OUTCAR2")
                .getComponent<BoxCollider2D>()
                ->setIsTrigger(true);
        car_ = &spawn(templateOf("01_Standart"), 0, 18);
        rider_ = &engine().createObject("Rider");
        rider_->addComponent<Rigidbody2D>();
        GameObject& hand = engine().createObject("Hand", rider_);
        hand.addComponent<Rigidbody2D>();
        hand.addComponent<StickmanhandControl>();
        auto& ctrl = rider_->addComponent<PlayerController>();
        run()._PlayerCtrl = &ctrl;
        step();
        ctrl.SetHandControl(*car_->getComponent<Rigidbody2D>(), true);
        // A vehicle that throws its rider at 300 and breaks in tiers at 200 and 400.
        car().MaxDameCollision = 300;
        car()._Carbroken->DameNomarl1 = 200;
        car()._Carbroken->DameNormal2 = 400;
        car().countGas = throttle;
        // Copied before the crash, so the checks see the parts the car started with, whatever the
        // crash does to its own lists.
        tiers_[0] = car()._Carbroken->ListObjectNormalDame;
        tiers_[1] = car()._Carbroken->ListObjectNormalDame1;
        tiers_[2] = car()._Carbroken->ListObjectNormalDame2;
        special_ = car()._Carbroken->ListSpecial;
    }
    /// Flies the car (and its rider) into the wall at `speed`; steps until the crash.
    void crashAt(float speed) {
        setVelocity(*car_, {speed, 0});
        setVelocity(*rider_, {speed, 0});
        // At the lowest speed used, 20, forty steps of 0.02 s cover 16 units, enough to reach the
        // wall at 14.
        for (int i = 0; i < 40 && car().tempcol == 0; ++i)
            step();
        ASSERT_GT(car().tempcol, 0) << "the car reached the wall";
    }
    SimpleCarController& car() { return controller(*car_); }
    bool handsHeld() {
        auto* hand = rider_->findChild("Hand")->getComponent<StickmanhandControl>();
        return hand->hin && hand->hin->enabled();
    }
    bool wheelJointsOn() {
        for (auto& j : drive(*car_).wheelJoints)
            if (j && !j->enabled()) return false;
        return true;
    }
    bool wallsUp() {
        for (auto& w : car().wall)
            if (w && w->activeSelf()) return true;
        for (auto& c : car().Chair)
            if (c && c->activeSelf()) return true;
        return false;
    }

    GameObject* car_ = nullptr;
    GameObject* rider_ = nullptr;
    Parts tiers_[3];
    Parts special_;
};

TEST_F(WallCrash, TheImpactAndTheArmingDecideWhatComesOff) {
    // At 30 the impact of 150 stays under 200, so only tier 0 falls. At 50 it is 250, between 200
    // and 400: tier 1 and the special parts go, and tier 2 goes only when the car is armed. At 70
    // it is 350, above the 300 of MaxDameCollision; that is the one row where the car is broken,
    // the wheel joints go off and the push is (1, 5).
    struct Case {
        const char* name;
        float speed;
        bool zone;
        // With 0, a fast pass through the zone still kills and posts, yet tier 2 and the body
        // collider stay as they do for an unarmed car.
        int bridgeHasWall;
        float throttle;
        Vec2 direction;
        bool dead, broken, tier1, tier2, special;
        long posts;
        bool bodyCollider, wheelJoints;
    } cases[] = {
        {"armed at 70 (impact 350)",
         70,
         true,
         1,
         0.76f,
         {1, 5},
         true,
         true,
         true,
         true,
         true,
         1,
         false,
         false},
        {"armed at 50 (impact 250)",
         50,
         true,
         1,
         0.76f,
         {1, 1},
         true,
         false,
         true,
         true,
         true,
         1,
         false,
         true},
        {"unarmed at 50", 50, false, 1, 0, {1, 1}, false, false, true, false, true, 0, true, true},
        {"unarmed at 30 (impact 150)",
         30,
         false,
         1,
         0,
         {1, 1},
         false,
         false,
         false,
         false,
         false,
         0,
         true,
         true},
        {"fast through the zone, no wall on the bridge",
         50,
         true,
         0,
         0.76f,
         {1, 1},
         true,
         false,
         true,
         false,
         true,
         1,
         true,
         true},
        {"through the zone at 0.75",
         50,
         true,
         1,
         0.75f,
         {1, 1},
         false,
         false,
         true,
         false,
         true,
         0,
         true,
         true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        restart();
        build(k.zone, k.bridgeHasWall, k.throttle);
        long before = wallHitPosts();
        crashAt(k.speed);
        EXPECT_NEAR(car().tempcol, 5 * k.speed, 0.01f * 5 * k.speed) << "impact = 5 x speed";
        // Only the direction is compared; the length of Dir is left open.
        Vec2 dir = car()._Carbroken->Dir.normalized();
        EXPECT_NEAR(dir.x, k.direction.normalized().x, 1e-3f);
        EXPECT_NEAR(dir.y, k.direction.normalized().y, 1e-3f);
        EXPECT_EQ(car().GetIsDeath(), k.dead);
        EXPECT_EQ(car().isBroken, k.broken);
        EXPECT_TRUE(allFree(tiers_[0])) << "tier 0 comes off on every crash";
        EXPECT_EQ(allFree(tiers_[1]), k.tier1);
        EXPECT_EQ(noneFree(tiers_[1]), !k.tier1);
        EXPECT_EQ(allFree(tiers_[2]), k.tier2);
        EXPECT_EQ(noneFree(tiers_[2]), !k.tier2);
        EXPECT_EQ(allFree(special_), k.special);
        EXPECT_EQ(wallHitPosts() - before, k.posts);
        EXPECT_EQ(car().Mypolygon->enabled(), k.bodyCollider);
        EXPECT_EQ(wheelJointsOn(), k.wheelJoints);
        EXPECT_FALSE(handsHeld()) << "the rider always lets go";
        EXPECT_FALSE(wallsUp()) << "walls and seats drop";
        EXPECT_EQ(car().countGas, 0);
    }
}

TEST_F(WallCrash, ASecondCrashOfABrokenCarOnlyLetsGoAndOpensTheWallsForAMotorbikeRider) {
    for (bool motorRider : {false, true}) {
        SCOPED_TRACE(motorRider ? "motorbike rider" : "car rider");
        restart();
        build(true, 1, 0.76f);
        crashAt(70);
        ASSERT_TRUE(car().isBroken);
        auto* ctrl = rider_->getComponent<PlayerController>();
        ctrl->setPlayerMotor(motorRider);
        step();
        // The first crash released the hands and dropped the walls, so both are put back to see
        // what the second one does.
        ctrl->SetHandControl(*car_->getComponent<Rigidbody2D>(), true);
        car().setWallCar(true);
        long posts = wallHitPosts();
        Collision again;
        again.gameObject = engine().find("Wall");
        // The impact is 5 x 80 = 400, the tempcol expected below, given directly without a flight.
        again.relativeVelocity = {80, 0};
        car().onCollisionBegin(again);
        EXPECT_FALSE(handsHeld());
        EXPECT_EQ(wallsUp(), !motorRider);
        EXPECT_EQ(wallHitPosts(), posts) << "no second wall-hit post";
        EXPECT_NEAR(car().tempcol, 400, 1e-3f);
    }
}

TEST_F(WallCrash, InTheMenuEveryWallContactIsTheLargestImpact) {
    build(false, 1, 0);
    GameManager::setIsInMenu(true);
    long before = wallHitPosts();
    // In play, 20 would give an impact of 100, below the first threshold of 200, and no zone arms
    // the car. Tiers 1 and 2 coming off therefore shows the menu rule at work.
    crashAt(20);
    EXPECT_EQ(car().tempcol, SimpleCarController::kLargest);
    EXPECT_GE(wallHitPosts() - before, 1);
    EXPECT_TRUE(allFree(tiers_[0]) && allFree(tiers_[1]) && allFree(tiers_[2]) &&
                allFree(special_));
    EXPECT_EQ(car()._Carbroken->Dir, (Vec2{1, 1})) << "the menu pushes along (1, 1)";
}

TEST_F(WallCrash, ThePreCrashZoneArmsOnlyAboveThreeQuartersThrottleAndOnlyOnce) {
    build(false, 1, 0);
    GameObject& zone = box("Zone", {-40, -40}, {1, 1}, 0, "OUTCAR2");
    Collider& trigger = *zone.getComponent<BoxCollider2D>();
    struct Entry {
        float throttle;
        bool armed, openWall, wallsDropped;
    } entries[] = {
        {0.75f, false, false, false}, // not above 0.75: disarmed, nothing else
        {0.76f, true, true, true},    // first fast entry: armed (the bridge has its wall)
        {0.9f, true, true, false},    // handled already: changes nothing
        {0.5f, false, true, false},   // a slow entry disarms again
    };
    for (auto& e : entries) {
        // The walls are put up again before each entry, so wallsDropped tells what this one did.
        // The flags carry over from row to row, which is why the order matters.
        car().setWallCar(true);
        car().countGas = e.throttle;
        car().onTriggerBegin(trigger);
        car().onTriggerBegin(trigger); // a second entry in the same frame is ignored
        EXPECT_EQ(car().isMaxForce, e.armed) << e.throttle;
        EXPECT_EQ(car().isOpenWallColl, e.openWall) << e.throttle;
        EXPECT_EQ(!wallsUp(), e.wallsDropped) << e.throttle;
        // Ends the frame, so that the next row's entry is not ignored as a repeat.
        step();
    }
}

TEST_F(WallCrash, AnEnemySlowsTimeOnlyWhileTheRiderIsAboard) {
    for (bool riderOut : {false, true}) {
        restart();
        build(false, 1, 0);
        box("Enemy", {10, 20}, {1, 40}, 0, "Enemy");
        car().PlayerOutcar = riderOut;
        setVelocity(*car_, {20, 0});
        // Half a second at 20 covers 10 units, enough to reach the enemy's near side at 9.5.
        step(25);
        EXPECT_EQ(SlowmotionManager::instance()->isRunning(), !riderOut) << riderOut;
        EXPECT_FALSE(car().GetIsDeath());
        EXPECT_EQ(car().tempcol, 0) << "an enemy is no wall";
    }
}

TEST_F(WallCrash, LeavingTheCarKillsItOutsideTheMenuOnly) {
    for (bool inMenu : {false, true}) {
        restart();
        build(false, 1, 0);
        GameObject& bar = engine().createObject("BottomBar");
        engine().createObject("GUI").addComponent<GUIManager>().botomButton = &bar;
        GameManager::setIsInMenu(inMenu);
        step();
        // The handlers run within this call: the results are read without another frame.
        PostEvent(nullptr, EventID::OnOutCar);
        EXPECT_TRUE(car().PlayerOutcar);
        EXPECT_EQ(car().GetIsDeath(), !inMenu);
        EXPECT_TRUE(inMenu || !bar.activeSelf()) << "the driving buttons go";
        EXPECT_EQ(drive(*car_).isCancontrol, inMenu);
    }
}

} // namespace
} // namespace wr::test
