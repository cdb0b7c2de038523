// Contacts on the rider's limbs during play: tint (free skins only, strictly above the
// threshold), one bones flash per limb per real second, fractures and score points for raw
// damage above 150, the colour-safe tint with its blinks, and no flashes with reduced motion.
// Balls are thrown at a still rider at exact speeds.
#include "RiderFixture.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"

namespace wr::test {
namespace {

constexpr const char* kHead = "body/head";
constexpr const char* kBody = "body";

class LimbDamage : public RiderTest {
  protected:
    Color limbColor(const char* path) { return limb(path).spriteRenderer->color; }
    float bonesAlpha(const char* path) { return controller(path).bonesSprite->color.a; }
    /// The speed at which a contact's limb damage equals the limb's threshold.
    float thresholdSpeed(const char* path) {
        return controller(path).collisionDamageParameters.minCollisionDamageThreshold / 25;
    }
    /// The way in to a limb that meets no other limb first: the head from above, the torso
    /// from behind.
    static Vec2 approach(const char* path) {
        return std::string(path) == kHead ? Vec2{0, -1} : Vec2{1, 0};
    }
    /// Sends a ball (no gravity) at the limb from 1 unit away at `speed`.
    GameObject& launch(const char* path, float speed) {
        Vec2 dir = approach(path);
        GameObject& ball = engine().createObject("Ball");
        ball.transform().setPosition(limbCentre(path) - Vec3(dir));
        auto& rb = ball.addComponent<Rigidbody2D>();
        rb.setGravityScale(0);
        ball.addComponent<CircleCollider2D>().setRadius(0.1f);
        rb.setVelocity(dir * speed);
        return ball;
    }
    /// Throws a ball at the limb and returns the highest bones opacity seen meanwhile.
    float throwAndWatchBones(const char* path, float speed, const char* watched) {
        float top = 0;
        GameObject& ball = launch(path, speed);
        for (int i = 0; i < 15; ++i) {
            engine().frame();
            top = std::max(top, bonesAlpha(watched));
        }
        engine().destroy(ball);
        engine().frame();
        return top;
    }
};

TEST_F(LimbDamage, TintOnlyAboveTheThresholdAndOnlyForAFreeSkin) {
    struct Case {
        const char* part;
        float speedFactor; // of the speed that gives exactly the threshold
        bool paidSkin;
        bool tinted;
    } cases[] = {{kHead, 1, false, false}, {kHead, 1.2f, false, true}, {kHead, 1.2f, true, false},
                 {kBody, 1, false, false}, {kBody, 1.5f, false, true}, {kBody, 3, true, false}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnStillRider();
        if (c.paidSkin)
            PostEvent(nullptr, EventID::OnChangeSkins, EventParam(Catalogue::current().skins()[1]));
        Color normal = limbColor(c.part);
        float speed = thresholdSpeed(c.part) * c.speedFactor;
        launch(c.part, speed);
        float reddest = 0;
        for (int i = 0; i < 40; ++i) {
            engine().frame();
            reddest = std::max(reddest, limbColor(c.part).r);
        }
        EXPECT_EQ(reddest > 0.05f, c.tinted)
            << c.part << " x" << c.speedFactor << " paid " << c.paidSkin << " red " << reddest;
        EXPECT_EQ(limbColor(c.part), normal) << "the tint fades back to the resting colour";
    }
}

TEST_F(LimbDamage, OneBonesFlashPerLimbPerRealSecond) {
    struct Case {
        float secondsApart;
        const char* second; // the limb hit the second time
        bool secondFlashes;
    } cases[] = {{0.5f, kHead, false}, {1.1f, kHead, true}, {0.5f, kBody, true}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnStillRider();
        EXPECT_EQ(bonesAlpha(kHead), 0) << "bones start hidden";
        // A light knock: a short flash, gone well before the next hit.
        float first = throwAndWatchBones(kHead, thresholdSpeed(kHead) * 1.5f, kHead);
        EXPECT_GT(first, 0.5f);
        runSeconds(c.secondsApart - 16 * kStep);
        EXPECT_EQ(bonesAlpha(c.second), 0);
        float second = throwAndWatchBones(c.second, thresholdSpeed(c.second) * 1.5f, c.second);
        EXPECT_EQ(second > 0.5f, c.secondFlashes) << c.secondsApart << " s, " << c.second;
    }
}

TEST_F(LimbDamage, AFractureAndAScorePointForRawDamageAbove150) {
    struct Case {
        float speed; // raw damage = 5 x speed
        bool freeTrial;
        int fractures;
        long points;
    } cases[] = {{30, false, 0, 0}, {30.2f, false, 1, 1}, {30.2f, true, 1, 0}, {45, false, 1, 1}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        LogicManager::instance()->setIsFreeTrial(c.freeTrial);
        spawnStillRider();
        long before = posts(EventID::OnPostScore);
        throwAndWatchBones(kHead, c.speed, kHead);
        EXPECT_EQ(stats_->currentRaceStats.fracturesCount, c.fractures) << c.speed;
        EXPECT_EQ(posts(EventID::OnPostScore) - before, c.points) << c.speed << " " << c.freeTrial;
    }
}

TEST_F(LimbDamage, ColourSafeTintBlinksByDamageAndReducedMotionDropsTheFlashes) {
    struct Case {
        const char* name;
        bool colourSafe;
        bool reduceMotion;
        float damagePercent;
        bool blueBeforeRed; // the peak tint is more blue than red
        int blinks;
        bool bonesFlash;
    } cases[] = {
        {"red ramp", false, false, 0.9f, false, 1, true},
        {"colour-safe, light hit", true, false, 0.02f, true, 1, true},
        {"colour-safe, heavy hit", true, false, 0.9f, false, 3, true},
        {"colour-safe, reduced motion", true, true, 0.9f, false, 1, false},
        {"reduced motion", false, true, 0.9f, false, 1, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Keys::colour_safe_damage.set(c.colourSafe ? 1 : 0);
        Keys::reduce_motion.set(c.reduceMotion ? 1 : 0);
        spawnStillRider();
        const DamageEffectParameters& p = controller(kBody).collisionDamageParameters;
        float limbDamage = p.minCollisionDamageThreshold +
                           c.damagePercent * (p.maxCollisionDamage - p.minCollisionDamageThreshold);
        Color normal = limbColor(kBody);
        auto away = [&](Color k) {
            return std::max(
                {std::abs(k.r - normal.r), std::abs(k.g - normal.g), std::abs(k.b - normal.b)});
        };
        launch(kBody, limbDamage / 25);
        // Blinks: the tint comes back after falling most of the way to the resting colour.
        Color peak = normal;
        float top = 0, bones = 0;
        int blinks = 0;
        bool low = true;
        for (int i = 0; i < 80; ++i) {
            engine().frame();
            Color now = limbColor(kBody);
            if (away(now) > top) {
                top = away(now);
                peak = now;
            }
            if (low && away(now) > 0.3f) ++blinks, low = false;
            if (!low && away(now) < 0.1f) low = true;
            bones = std::max(bones, bonesAlpha(kBody));
        }
        EXPECT_EQ(peak.b > peak.r, c.blueBeforeRed) << peak.r << "," << peak.g << "," << peak.b;
        EXPECT_EQ(blinks, c.blinks);
        EXPECT_EQ(bones > 0.5f, c.bonesFlash);
        EXPECT_EQ(limbColor(kBody), normal) << "the tint fades back to the resting colour";
    }
}

TEST_F(LimbDamage, OutsidePlayLimbsNeitherDamageNorShove) {
    spawnStillRider();
    gm_->setGameState(GameState::after_gameplay);
    launch(kHead, 35);
    runSeconds(0.3f);
    EXPECT_EQ(stats_->currentRaceStats.fracturesCount, 0);
    EXPECT_EQ(bonesAlpha(kHead), 0);
    EXPECT_EQ(limbColor(kHead), (Color{0, 0, 0, 1}));
}

} // namespace
} // namespace wr::test
