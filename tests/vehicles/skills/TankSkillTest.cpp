// The tank's cannon on the shipped tank template: its cooldown in game time, the shot with the
// pooled fireball (recoil, slow motion, the shot camera and its return), the shot without a
// fireball left in the pool, and the fireball's burst at the first thing it meets.
#include "vehicles/skills/FireBallBaseParticle.h"
#include "vehicles/skills/SkillFixture.h"
#include "vehicles/skills/TankSpecialSkill.h"
#include "world/traps/BulletCollision.h"

namespace wr::test {
namespace {

// Fires the cannon by calling the skill directly, with no button or input in between. Tests that
// need fireballs make the pool before they spawn the tank.
class TankSkill : public SkillTest {
  protected:
    // Each call spawns another car, so a test calls this once per world and keeps the reference.
    GameObject& tank() {
        GameObject& car = spawn(templateOf("07_Tank"), 0);
        step(); // first frame: the skill reads the record
        return car;
    }
    static TankSpecialSkill& skill(GameObject& car) {
        return *car.getComponent<TankSpecialSkill>();
    }
};

TEST_F(TankSkill, TheTemplateCarriesTheCannonWithTheRecordsCooldown) {
    GameObject& car = tank();
    TankSpecialSkill& s = skill(car);
    EXPECT_EQ(s.TimeShot, 3) << "the tank record's timeCownDownSpecialSkill";
    // These references are asserted, not just expected, because the lines below dereference them.
    ASSERT_TRUE(s.PosBullet && s.TargetBullet && s.MyRigi);
    EXPECT_EQ(s.MyRigi.get(), car.getComponent<Rigidbody2D>());
    Vec3 aim = s.TargetBullet->transform().position() - s.PosBullet->transform().position();
    EXPECT_GT(aim.x, 0) << "the barrel points forward";
    EXPECT_GT(s.Jet, 0);
    EXPECT_GT(s.Speed, 0);
}

TEST_F(TankSkill, CannotFireTwoSecondsAfterAShotAndCanAfterThreePointOne) {
    // A shot takes one of two paths: with a fireball it also starts the slow motion and the shot
    // camera, without one it is recoil alone. The cooldown has to hold on both.
    for (int fireballs : {1, 0}) {
        SCOPED_TRACE(fireballs ? "with a pooled fireball" : "with the pool empty");
        // The second round needs a world without the first round's tank, pool and running shot.
        restart();
        makePool(fireballs);
        GameObject& car = tank();
        TankSpecialSkill& s = skill(car);
        ASSERT_TRUE(s.CanShot);
        s.SpecialSkill();
        EXPECT_FALSE(s.CanShot);
        // Game time is stepped by the engine's scaled clock, so slow motion only makes this take
        // more frames.
        runGameSeconds(2);
        s.SpecialSkill();
        EXPECT_FALSE(s.CanShot);
        EXPECT_GE(s.CountTimeShot, 1.9f) << "a refused press does not restart the cooldown";
        // 2 s and 1.1 s make 3.1 s since the shot, just over the cooldown of 3 s. Had the refused
        // press restarted the count, only 1.1 s would have passed and the cannon would still be
        // locked.
        runGameSeconds(1.1);
        ASSERT_TRUE(s.CanShot);
        s.SpecialSkill();
        EXPECT_FALSE(s.CanShot) << "fired again";
        // A count close to zero shows that the second shot began a new cooldown.
        EXPECT_LT(s.CountTimeShot, 0.1f);
    }
}

TEST_F(TankSkill, AShotFliesTheFireballInSlowMotionWithTheCameraOnItThenComesBack) {
    SimplePool& pool = makePool(1);
    GameObject& car = tank();
    TankSpecialSkill& s = skill(car);
    ASSERT_EQ(idleFireballs(pool), 1u);
    s.SpecialSkill();
    GameObject* ball = s.shotCameraTarget();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->activeInHierarchy());
    for (const auto& child : ball->children())
        EXPECT_TRUE(child->activeSelf()) << child->name();
    EXPECT_EQ(idleFireballs(pool), 0u);
    // The muzzle position is compared before any frame runs, while the fireball has not yet moved
    // away from it.
    Vec3 mouth = s.PosBullet->transform().position();
    EXPECT_NEAR(ball->transform().position().x, mouth.x, 1e-3);
    step();
    // With the aim at unit length, the dot product is the speed along the barrel: above 20 for the
    // ball, negative for a tank pushed backwards.
    Vec2 aim = s.DirBullet.normalized();
    EXPECT_GT(dot(ball->getComponent<Rigidbody2D>()->velocity(), aim), 20) << "shot along the aim";
    EXPECT_LT(dot(s.MyRigi->velocity(), aim), 0) << "recoil against the aim";
    // The camera follows the fireball alone, zoomed out, while the game slows down.
    EXPECT_TRUE(rig().hasCameraTarget(*ball));
    // Real seconds are counted as a fixed number of frames, whatever the time scale. One second
    // outlasts the half second in which the camera lets go of the rider.
    runRealSeconds(1);
    EXPECT_FALSE(rig().hasCameraTarget(rider())) << "let go of over half a second";
    EXPECT_NEAR(rig().viewSize(), TankSpecialSkill::kShotViewSize, 1e-3);
    EXPECT_NEAR(engine().time().timeScale, TankSpecialSkill::kSlowTarget, 1e-3);
    // Five real seconds after the shot everything comes back, the cannon ready at once.
    runRealSeconds(4.1);
    EXPECT_TRUE(s.CanShot) << "the shot camera's end readies the cannon";
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
    EXPECT_TRUE(rig().hasCameraTarget(rider()));
    EXPECT_FALSE(rig().hasCameraTarget(*ball));
    // The view size is checked only after another half second, while the camera targets and time
    // scale are expected back at once.
    runRealSeconds(0.5);
    EXPECT_NEAR(rig().viewSize(), 15, 1e-3) << "the stored camera size";
}

TEST_F(TankSkill, WithNoFireballLeftOnlyTheRecoilHappens) {
    SimplePool& pool = makePool(1);
    GameObject& car = tank();
    TankSpecialSkill& s = skill(car);
    s.SpecialSkill();
    // 3.1 s is long enough for the cooldown of 3 s but short of the 5 s after which the fireball
    // returns to the pool, so the cannon is ready while the pool is empty.
    runGameSeconds(3.1);
    ASSERT_TRUE(s.CanShot);
    ASSERT_EQ(idleFireballs(pool), 0u) << "the one fireball is still out";
    // The first shot changed the camera targets and the time scale. Both are put back by hand, so
    // whatever the checks below find comes from the second shot.
    rig().removeAllCameraTargets();
    rig().addCameraTarget(rider());
    SlowmotionManager::instance()->StopSlowmotion();
    s.SpecialSkill();
    EXPECT_EQ(s.shotCameraTarget(), nullptr);
    EXPECT_FALSE(SlowmotionManager::instance()->isRunningSlowmotion);
    step();
    EXPECT_LT(dot(s.MyRigi->velocity(), s.DirBullet.normalized()), 0) << "the recoil still acts";
    EXPECT_TRUE(rig().hasCameraTarget(rider())) << "no shot camera";
    EXPECT_EQ(rig().cameraTargets().size(), 1u);
    runGameSeconds(2);
    EXPECT_FALSE(s.CanShot) << "no camera routine makes it ready early";
    runGameSeconds(1.1);
    EXPECT_TRUE(s.CanShot) << "ready again by the cooldown";
}

TEST_F(TankSkill, TheFireballGoesBackToThePoolFiveGameSecondsAfterTheShot) {
    SimplePool& pool = makePool(1);
    GameObject& car = tank();
    skill(car).SpecialSkill();
    GameObject* ball = skill(car).shotCameraTarget();
    ASSERT_NE(ball, nullptr);
    // The two waits straddle the five seconds: still flying at 4.9 s, back in the pool at 5.1 s.
    runGameSeconds(4.9);
    EXPECT_TRUE(ball->activeInHierarchy());
    runGameSeconds(0.2);
    EXPECT_FALSE(ball->activeInHierarchy());
    EXPECT_EQ(idleFireballs(pool), 1u) << "ready for the next shot of the game";
}

TEST_F(TankSkill, TheFireballBurstsOnAWallAndIsReadyToBurstAgainOnTheNextShot) {
    SimplePool& pool = makePool(1);
    GameObject& car = tank();
    box("Wall", {30, 5}, {1, 10});
    // The pool holds a single fireball, so the second round reuses the one that has already burst.
    // Its isCollisioned flag must be clear again by then, which is checked before each flight.
    for (int shot = 0; shot < 2; ++shot) {
        ASSERT_EQ(idleFireballs(pool), 1u) << "shot " << shot;
        skill(car).SpecialSkill();
        GameObject* ball = skill(car).shotCameraTarget();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(ball->getComponent<BulletCollision>(), nullptr) << "the template bursts";
        EXPECT_FALSE(ball->getComponent<BulletCollision>()->isCollisioned);
        runGameSeconds(1.5); // the wall is 20 ahead: well inside the fireball's five seconds
        EXPECT_FALSE(ball->activeInHierarchy()) << "burst on the wall, shot " << shot;
        EXPECT_EQ(idleFireballs(pool), 1u) << "and back in the pool, shot " << shot;
        runRealSeconds(5.5); // the shot camera lets go and the cannon is ready again
    }
}

} // namespace
} // namespace wr::test
