/*
 * Checks the effects pool from filling to hand-out and return: templates are pre-made as inactive
 * children of the pool, taken out by name as active scene roots, and parked again by name. Most
 * tests go through makePool, which sets up the pool and runs the frame that fills it before the
 * test asks for anything. The pool's instance and its blood setting are static, so the order of
 * set-up and the clean-up between tests matter. The last test leaves the fixture and loads the
 * game's own pool template with a real engine and physics.
 */
#include "effects/SimplePool.h"
#include "effects/EffectDestroy.h"
#include "effects/EffectsFixture.h"
#include "effects/EffectsReport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace {

class SimplePoolTest : public test::EffectsFixture {
  protected:
    void TearDown() override {
        // The setting is static and outlives the pool, so a lambda installed by one test would
        // still decide about blood in the next.
        SimplePool::BloodEnabledSetting = nullptr;
        EffectsFixture::TearDown();
    }
    // Amounts pair with templates by index, and the list may be shorter. Both fields are filled in
    // after addComponent and before the frame, since the pool reads them when it pre-makes its
    // instances.
    SimplePool& makePool(std::vector<std::string> templates, std::vector<int> amounts) {
        GameObject& o = engine().createObject("SimplePool");
        auto& pool = o.addComponent<SimplePool>();
        for (auto& t : templates)
            pool.objectTemplates.push_back({t});
        pool.amountToBuffer = std::move(amounts);
        engine().frame(); // pre-making runs before the pool's first frame
        return pool;
    }
};

TEST_F(SimplePoolTest, PreMakesHiddenInstancesNamedAfterTheirTemplate) {
    auto& pool = makePool({"FX/Spark", "FX/Puff", "FX/Blood", "FX/Dust-0"}, {2, 1});
    std::vector<size_t> counts;
    for (auto& list : pool.pooledObjects)
        counts.push_back(list.size());
    // Index 2 and later lie beyond amountToBuffer: defaultBufferAmount (3) each.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 1, 3, 3}));
    for (auto& ref : pool.pooledObjects[0]) {
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->name(), "Spark");
        EXPECT_FALSE(ref->activeSelf());
        EXPECT_EQ(ref->parent(), &pool.gameObject());
    }
    EXPECT_TRUE(pool.gameObject().persistent());
}

TEST_F(SimplePoolTest, HandsOutUntilExhaustedThenOnlyFreshCopiesWhenAllowed) {
    auto& pool = makePool({"FX/Spark", "FX/Puff"}, {2, 1});
    GameObject* a = pool.GetObjectForType("Spark", true);
    GameObject* b = pool.GetObjectForType("Spark", true);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->parent(), nullptr); // a root of the current scene
    EXPECT_FALSE(a->persistent());
    EXPECT_EQ(pool.GetObjectForType("Spark", true), nullptr); // exhausted
    // With false the pool may instantiate a new copy once its list is empty; with true, as above,
    // it answers null instead.
    GameObject* fresh = pool.GetObjectForType("Spark", false);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(pool.pooledObjects[0].empty());               // a fresh copy is not parked
    EXPECT_EQ(pool.GetObjectForType("spark", true), nullptr); // exact, case-sensitive
    // Permission to make a fresh copy doesn't help here: without a template of that name there is
    // nothing to copy.
    EXPECT_EQ(pool.GetObjectForType("Nothing", false), nullptr);
    EXPECT_NE(pool.GetObjectForType("Puff", true), nullptr);
}

TEST_F(SimplePoolTest, AnEffectThatReturnsToThePoolAfterItsParticlesDieIsHandedOutAgain) {
    auto& pool = makePool({"FX/Spark"}, {1});
    GameObject* a = pool.GetObjectForType("Spark", true);
    ASSERT_TRUE(a);
    a->getComponent<ParticleSystem>()->Stop();
    a->getComponent<ParticleSystem>()->Clear();
    // The object is switched off while EffectDestroy is added, so that ReturnToPool is already set
    // when the component is first enabled.
    a->setActive(false);
    a->addComponent<EffectDestroy>().ReturnToPool = true;
    a->setActive(true); // enabling starts the checks (and plays the effect again)
    // Enabling restarted the particles, so they are stopped and cleared a second time; otherwise
    // the effect would still count as alive when the checks run.
    a->getComponent<ParticleSystem>()->Stop();
    a->getComponent<ParticleSystem>()->Clear();
    EXPECT_EQ(pool.GetObjectForType("Spark", true), nullptr) << "the one instance is out";
    runSeconds(0.6);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool.gameObject()) << "parked again";
    EXPECT_EQ(pool.GetObjectForType("Spark", true), a) << "and handed out again";
}

TEST_F(SimplePoolTest, OnlyTheFirstTemplateOfANameIsHandedOut) {
    // Instances of the second "Spark" are parked with the first one, oldest first.
    auto& pool = makePool({"FX/Spark", "FX/Spark2"}, {1, 2});
    // One instance of the first template plus two of the second share the name "Spark", which
    // makes 1 + 2 = 3 in list 0 and leaves list 1 empty.
    EXPECT_EQ(pool.pooledObjects[0].size(), 3u);
    EXPECT_TRUE(pool.pooledObjects[1].empty());
    std::vector<std::string> tags;
    // Asking for pooled instances only is what ends this loop: it gets null after the third,
    // whereas fresh copies would never run out.
    while (GameObject* o = pool.GetObjectForType("Spark", true))
        tags.push_back(o->tag());
    EXPECT_EQ(tags, (std::vector<std::string>{"Untagged", "Second", "Second"}));
}

TEST_F(SimplePoolTest, BloodCanBeSwitchedOffWhileDustStillWorks) {
    auto& pool = makePool({"FX/Blood", "FX/Dust-0"}, {2, 2});
    // The setting is changed after the pool is filled, so it is consulted at each request and the
    // parked blood instances stay available for when it returns 1 again.
    SimplePool::BloodEnabledSetting = [] { return 0; };
    EXPECT_EQ(pool.GetObjectForType("Blood", true), nullptr);
    EXPECT_NE(pool.GetObjectForType("Dust-0", true), nullptr);
    SimplePool::BloodEnabledSetting = [] { return 1; };
    EXPECT_NE(pool.GetObjectForType("Blood", true), nullptr);
}

TEST_F(SimplePoolTest, PoolObjectParksByNameAndLeavesStrangersAlone) {
    auto& pool = makePool({"FX/Spark"}, {1});
    GameObject* a = pool.GetObjectForType("Spark", true);
    pool.PoolObject(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), &pool.gameObject());
    GameObject& stranger = engine().createObject("Stranger");
    // No template is called "Stranger", so the object keeps its active state and stays a root
    // instead of being switched off and adopted.
    pool.PoolObject(stranger);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(stranger.parent(), nullptr);
    EXPECT_EQ(pool.GetObjectForType("Spark", true), a);
}

TEST_F(SimplePoolTest, ALaterPoolRemovesItselfAndMakesNothing) {
    auto& first = makePool({"FX/Spark"}, {1});
    GameObject& o = engine().createObject("Another");
    auto& second = o.addComponent<SimplePool>();
    second.objectTemplates = {{"FX/Spark"}};
    engine().frame();
    EXPECT_EQ(SimplePool::Instance(), &first);
    // The whole object is gone, not just its component, so a duplicate pool must not sit on an
    // object that carries anything else of value.
    EXPECT_EQ(engine().find("Another"), nullptr);
}

TEST_F(SimplePoolTest, AnExhaustedTemplateIsMadeWholeAgainInTheNextScene) {
    auto& pool = makePool({"FX/Spark"}, {2});
    // Both instances become roots of the current scene and are never returned, so they go away
    // with that scene while the persistent pool survives it.
    pool.GetObjectForType("Spark", true);
    pool.GetObjectForType("Spark", true);
    ASSERT_EQ(pool.GetObjectForType("Spark", true), nullptr);
    ASSERT_TRUE(engine().loadSceneNow("Empty"));
    engine().frame();
    // The list was empty before the scene change, and the pool has made it up to its amount of 2
    // again.
    EXPECT_EQ(pool.pooledObjects[0].size(), 2u);
    EXPECT_NE(pool.GetObjectForType("Spark", true), nullptr);
}

TEST_F(SimplePoolTest, APooledParticleRefusedByTheObjectPoolIsNotHandedOutLater) {
    auto& pool = makePool({"FX/Blood"}, {2});
    // Room for one idle "Blood" means that of the two instances the first is accepted and the
    // second refused, which gives the single "Failed push!" line below.
    ObjectPool::instance().SetCapacity("Blood", 1);
    runSeconds(5.1); // both pre-made instances try to return to the object pool
    EXPECT_EQ(LogCapture::count("Failed push!"), 1);
    EXPECT_EQ(ObjectPool::instance().IdleCount("Blood"), 1u);
    EXPECT_NE(pool.GetObjectForType("Blood", true), nullptr);
    EXPECT_EQ(pool.GetObjectForType("Blood", true), nullptr); // the destroyed one is skipped
}

} // namespace
} // namespace wr

namespace wr {
namespace {

TEST_F(SimplePoolTest, AMissingPoolOrTemplateIsAnErrorNotAnEmptyPool) {
    LogCapture::clear();
    // The missing-pool error is logged once and then remembered, so that memory is reset here; an
    // earlier test could otherwise have used up the line counted below.
    SimplePool::resetErrors();
    EXPECT_EQ(SimplePool::Instance(), nullptr) << "no pool in the scene: none is made";
    EXPECT_EQ(engine().findObjectOfType<SimplePool>(), nullptr);
    EXPECT_EQ(SimplePool::Instance(), nullptr);
    EXPECT_EQ(LogCapture::count("has no effects pool"), 1) << "one clear line, not one a hit";

    auto& pool = makePool({"FX/Dust-0"}, {2});
    EXPECT_EQ(SimplePool::Instance(), &pool);
    // The counts are static and may hold entries from earlier tests, or none for this key, so the
    // test compares against the previous value instead of expecting 1.
    int before = EffectsReport::counts().count("Dust-0") ? EffectsReport::counts().at("Dust-0") : 0;
    EXPECT_TRUE(pool.GetObjectForType("Dust-0", true));
    EXPECT_EQ(EffectsReport::counts().at("Dust-0"), before + 1) << "the report counts it";
    EXPECT_FALSE(pool.GetObjectForType("Dust-1", true));
    EXPECT_TRUE(LogCapture::contains("no effect template named \"Dust-1\""));
}

TEST(ShippedEffects, ThePoolTemplateHandsOutEveryEffectKey) {
    LogCapture::clear();
    Engine engine; // the game's own resources
    // and its physics, whose settings name the layers the templates refer to
    engine.addSystem<PhysicsWorld>(engine);
    GameObject* pool = engine.instantiate(Template{"Effects/SimplePool"});
    ASSERT_TRUE(pool);
    engine.frame();
    ASSERT_EQ(LogCapture::count("error"), 0);
    for (const char* key : {"Explosion", "Explosion 1", "CFX4 Explosion SoftEdge Air", "Blood",
                            "Dust-0", "bongbongwater", "Arrow", "fireBallBase", "CoinsParticle"}) {
        SCOPED_TRACE(key);
        // Asking with true means a fresh copy can't stand in: each key must have an instance that
        // was pre-made from the shipped template.
        GameObject* fx = SimplePool::Instance()->GetObjectForType(key, true);
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->name(), key);
        EXPECT_TRUE(fx->activeInHierarchy());
    }
    // The effects are left to play for a while, so that errors raised by their components while
    // running are caught too, not just those from loading.
    engine.runFrames(180);
    for (auto& l : LogCapture::lines())
        EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

} // namespace
} // namespace wr
