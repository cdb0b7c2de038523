/*
 * Runs the effect helpers on engine frames and checks when they deactivate, destroy or pool their
 * object. Deadlines are bracketed by a look shortly before and another shortly after, which the
 * fixture's 60 frames a second make repeatable. Some helpers count game time and others real time,
 * and changing the time scale tells them apart. Objects that may be destroyed are held through a
 * Ref, which tests false once its object is gone, where a plain pointer would dangle.
 */
#include "effects/BloodParticle.h"
#include "effects/DestroyOntime.h"
#include "effects/DisableOntime.h"
#include "effects/EffectDestroy.h"
#include "effects/EffectsFixture.h"
#include "effects/UnscaledTimeParticle.h"
#include "platform/pool/ObjectPool.h"

namespace wr {
namespace {

using EffectComponents = test::EffectsFixture;

TEST_F(EffectComponents, EffectDestroyEndsHalfASecondAfterEnablingWhenParticlesAreDead) {
    for (bool onlyDeactivate : {true, false}) {
        SCOPED_TRACE(onlyDeactivate);
        GameObject& o = engine().createObject("Spent");
        auto& ps = o.addComponent<ParticleSystem>();
        ps.Stop();
        ps.Clear();
        // Switched off first, so that OnlyDeactivate is already set when the component is enabled.
        o.setActive(false);
        auto& ed = o.addComponent<EffectDestroy>();
        ed.OnlyDeactivate = onlyDeactivate;
        o.setActive(true); // enabling starts the checks
        ps.Stop();
        Ref<GameObject> ref(&o);
        engine().runFrames(29); // 0.48 s
        ASSERT_TRUE(ref);
        EXPECT_TRUE(ref->activeSelf());
        engine().runFrames(2); // past 0.5 s
        if (onlyDeactivate) {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(ref->activeSelf());
        } else {
            EXPECT_FALSE(ref);
        }
    }
}

TEST_F(EffectComponents, EffectDestroyWaitsForLiveParticlesIncludingChildren) {
    GameObject* o = engine().instantiate(Template{"FX/Spark"});
    GameObject* child = engine().instantiate(Template{"FX/Spark"}, o);
    // The template's particles live 1 s and the child's now live 2 s. At 1.6 s only the child's
    // remain, and at 2.6 s none do.
    child->getComponent<ParticleSystem>()->startLifetime = 2;
    child->getComponent<ParticleSystem>()->Simulate(0, false, true);
    o->addComponent<EffectDestroy>().OnlyDeactivate = true;
    runSeconds(1.6);
    EXPECT_TRUE(o->activeSelf()); // the child's particles still live
    runSeconds(1.0);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(EffectComponents, DestroyOntimeUsesGameTime) {
    GameObject& o = engine().createObject("Shortlived");
    o.addComponent<DestroyOntime>().timeDestroy = 1;
    Ref<GameObject> ref(&o);
    // At half speed the 1 s of game time takes 2 s of real time: 1.9 s gives 0.95 and 2.1 s gives
    // 1.05.
    engine().setTimeScale(0.5f);
    runSeconds(1.9);
    EXPECT_TRUE(ref);
    runSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(EffectComponents, DisableOntimeActsOnceInALifetime) {
    GameObject& o = engine().createObject("Flash");
    // No time is set, so the two checks place the default between 1.9 s and 2.1 s.
    o.addComponent<DisableOntime>();
    runSeconds(1.9);
    EXPECT_TRUE(o.activeSelf());
    runSeconds(0.2);
    EXPECT_FALSE(o.activeSelf());
    o.setActive(true);
    // Longer than that default, so a timer started again by the reactivation would have switched
    // the object off.
    runSeconds(3);
    EXPECT_TRUE(o.activeSelf());
}

TEST_F(EffectComponents, UnscaledTimeParticleAddsRealTimeOnlyBelowHalfSpeed) {
    for (float scale : {0.4f, 0.5f}) {
        SCOPED_TRACE(scale);
        GameObject& o = engine().createObject("Slow");
        auto& ps = o.addComponent<ParticleSystem>();
        // Long enough that the system does not reach its end while its time is being measured.
        ps.duration = 100;
        o.addComponent<UnscaledTimeParticle>();
        engine().setTimeScale(scale);
        engine().frame(); // starts the helper
        float before = ps.time();
        engine().runFrames(30);
        // 30 frames are 0.5 s of real time. At scale 0.4 the particle time grows by 0.5 * 1.4 =
        // 0.7, and at 0.5, which is not below the limit, by 0.5 * 0.5 = 0.25.
        float expected = 30.0f / 60.0f * (scale < 0.5f ? scale + 1.0f : scale);
        EXPECT_NEAR(ps.time() - before, expected, 1e-3f);
        engine().destroyImmediate(o);
    }
}

TEST_F(EffectComponents, PooledParticleReturnsToTheObjectPoolAfterRealSeconds) {
    GameObject* o = engine().instantiate(Template{"FX/Blood"});
    ASSERT_TRUE(o);
    engine().setTimeScale(0); // real time still runs
    runSeconds(4.9);
    EXPECT_TRUE(o->activeSelf());
    runSeconds(0.2);
    EXPECT_FALSE(o->activeSelf());
    // A returned object is deactivated, moved under the pool's own object and counted as idle
    // under its name.
    EXPECT_EQ(o->parent(), &ObjectPool::instance().gameObject());
    EXPECT_EQ(ObjectPool::instance().IdleCount("Blood"), 1u);
    // Summoned again from the pool, it schedules its next return.
    GameObject* again = ObjectPool::instance().Summon("Blood", Template{"FX/Blood"}, {3, 4});
    EXPECT_EQ(again, o);
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(o->transform().position(), (Vec3{3, 4}));
    runSeconds(5.1);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(EffectComponents, RefusedPushIsLoggedAndDestroysTheObject) {
    // With room for none, the push that comes after about 5 s has to fail, and the object is
    // destroyed instead of being kept.
    ObjectPool::instance().SetCapacity("Dust-0", 0);
    GameObject* o = engine().instantiate(Template{"FX/Dust-0"});
    Ref<GameObject> ref(o);
    runSeconds(5.1);
    EXPECT_TRUE(LogCapture::contains("Failed push!"));
    EXPECT_FALSE(ref);
}

TEST_F(EffectComponents, SetupParticlePlacesAndRescalesFromTheRecordedStart) {
    GameObject* o = engine().instantiate(Template{"FX/Blood"});
    auto* blood = o->getComponent<BloodParticle>();
    auto* ps = o->getComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(blood->originalSize, 0.2f);
    EXPECT_FLOAT_EQ(blood->originalSpeed, 2.0f);
    blood->SetupParticle({1, 2, 0}, Quat::fromZ(30), 0.8f);
    blood->SetupParticle({1, 2, 0}, Quat::fromZ(30), 1.0f); // from the recorded values, not chained
    EXPECT_EQ(o->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_NEAR(o->transform().angle(), 30, 1e-3f);
    // At 1.0 the recorded values grow 2.5 times: size 0.2 to 0.5, its lower end 0.1 to 0.25, and
    // speed 2 to 5. Scaling the result of the 0.8 call again would miss these numbers.
    EXPECT_FLOAT_EQ(ps->startSize.max, 0.5f);
    EXPECT_FLOAT_EQ(ps->startSize.min, 0.25f); // the range keeps its shape
    EXPECT_FLOAT_EQ(ps->startSpeed.max, 5.0f);
}

} // namespace
} // namespace wr
