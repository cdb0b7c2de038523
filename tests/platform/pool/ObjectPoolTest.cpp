/*
 * Checks the cycle of handing out and taking back pooled objects by key. Summon places an object
 * and Push switches it off and parks it, after which the next Summon under that key returns the
 * same one. Parked objects count against the key's capacity, and one that other code has taken
 * away must stop counting.
 */
#include "platform/pool/ObjectPool.h"
#include "effects/EffectsFixture.h"

namespace wr {
namespace {

using ObjectPoolTest = test::EffectsFixture;

TEST_F(ObjectPoolTest, TakesCreatesReturnsAndRefusesWhenFull) {
    ObjectPool& pool = ObjectPool::instance();
    EXPECT_TRUE(pool.gameObject().persistent());
    GameObject* a = pool.Summon("Puff", Template{"FX/Puff"}, {1, 2});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "Puff");
    EXPECT_EQ(a->transform().position(), (Vec3{1, 2}));
    GameObject* b = pool.Summon("Puff", Template{"FX/Puff"});
    EXPECT_NE(a, b);

    // Capacity limits parked objects, not live ones: a and b both exist, a fills the single place
    // and b is refused.
    pool.SetCapacity("Puff", 1);
    EXPECT_TRUE(pool.Push(*a));
    EXPECT_TRUE(pool.Push(*a)); // already parked: nothing changes
    EXPECT_EQ(pool.IdleCount("Puff"), 1u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool.Push(*b)); // full: refused and left alone
    EXPECT_TRUE(b->activeSelf());

    EXPECT_EQ(pool.Summon("Puff", Template{"FX/Puff"}), a);
    EXPECT_EQ(pool.IdleCount("Puff"), 0u);
    EXPECT_EQ(pool.Summon("Nope", Template{"FX/Missing"}), nullptr);
}

TEST_F(ObjectPoolTest, AnIdleObjectTakenAwayByOthersIsNotHandedOutTwice) {
    ObjectPool& pool = ObjectPool::instance();
    GameObject* a = pool.Summon("Puff", Template{"FX/Puff"});
    pool.Push(*a);
    a->setParent(nullptr); // someone else reused it
    a->setActive(true);
    // The object left the pool without a Summon, so the pool has to notice its changed state
    // instead of relying on its own list.
    EXPECT_EQ(pool.IdleCount("Puff"), 0u);
    EXPECT_NE(pool.Summon("Puff", Template{"FX/Puff"}), a);
}

} // namespace
} // namespace wr
