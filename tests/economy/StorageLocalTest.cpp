/*
 * Checks saved records, flags and per-frame contact locks against a NullSettingsStore. The tests
 * reach the same values from two sides, through the StorageLocal and LogicManager accessors and
 * through raw store keys, which pins down both the key spelling and the stored format. The lock
 * test runs whole engine frames with a component that takes the locks in its update and looks at
 * them again in its late update.
 */
#include "economy/StorageLocal.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "platform/settings/NullSettingsStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace wr {
namespace {

TEST(StorageLocal, BestRecordsOnlyEverGrow) {
    // Member pointers let one loop run the same steps on the four records, and the key ties a
    // setter and getter to their stored value.
    struct Record {
        const char* key;
        void (StorageLocal::*set)(float);
        float (StorageLocal::*get)() const;
    } records[] = {
        {"AirTimeReach", &StorageLocal::setAirTimeReach, &StorageLocal::getAirTimeReach},
        {"HeightReach", &StorageLocal::setHeightreach, &StorageLocal::getHeighreach},
        {"DistanceReach", &StorageLocal::setDistanceReach, &StorageLocal::getDistanceReach},
        {"FracturesReach", &StorageLocal::setFracturesReach, &StorageLocal::getFracturesReach},
    };
    // A lower offer leaves the record alone (3.0 stored, 2.5 offered, 3.0 kept), a higher one
    // replaces it, and an equal one changes nothing.
    struct Step {
        float stored, offered, expected;
    } steps[] = {{3.0f, 2.5f, 3.0f}, {2.0f, 2.5f, 2.5f}, {2.5f, 2.5f, 2.5f}, {0.0f, 0.1f, 0.1f}};
    Engine engine;
    auto& store = engine.addSystem<NullSettingsStore>();
    StorageLocal& s = *StorageLocal::instance();
    for (auto& r : records) {
        EXPECT_EQ((s.*r.get)(), 0.0f) << r.key;
        for (auto& step : steps) {
            // Written past the setter, which would refuse to lower the record left by the previous
            // step. The setter therefore has to compare with what the store holds now.
            store.setFloat(r.key, step.stored);
            (s.*r.set)(step.offered);
            EXPECT_EQ(store.getFloat(r.key, -1), step.expected) << r.key << " " << step.stored;
            EXPECT_EQ((s.*r.get)(), step.expected) << r.key;
        }
    }
}

TEST(StorageLocal, FreshInstallAndTheTwoWaysOfReadingStoredFlags) {
    Engine engine;
    auto& store = engine.addSystem<NullSettingsStore>();
    StorageLocal& s = *StorageLocal::instance();
    LogicManager& logic = *LogicManager::instance();
    EXPECT_EQ(s.GetCurrentLevel(), "LV0");
    EXPECT_EQ(s.SizeCamera(), 15.0f);
    // Some flags are on only at exactly 1, others at anything but 0: a stored 2 tells them apart.
    struct Flag {
        // `fresh` is the answer while the key is absent, `atTwo` the answer once a raw 2 is
        // stored. For example, "sound-" goes from on to off, while "RatedUs" goes from off to on.
        const char* key;
        std::function<bool()> read;
        bool fresh, atTwo;
    } flags[] = {
        {"sound-", [&] { return s._sound(); }, true, false},
        {"CanRatedUs", [&] { return s.CanRated(); }, true, false},
        {"RateMap_4", [&] { return s.CanRateFollowMap(4); }, true, false},
        {"RatedUs", [&] { return s.isRated(); }, false, true},
        {"CameraCenimatic_4", [&] { return s.GetCameraCinematicMap(4); }, false, true},
        {"ISFREETRIAL", [&] { return logic.isFreeTrial(); }, false, true},
    };
    for (auto& f : flags) {
        EXPECT_EQ(f.read(), f.fresh) << f.key;
        // Must follow the first read, which needs the key to be absent.
        store.setInt(f.key, 2);
        EXPECT_EQ(f.read(), f.atTwo) << f.key;
    }
    s.setCurrentLevel("SelectMap");
    // Map 7 is used because the loop above has already stored 2 under the keys of map 4. The -1
    // defaults below tell a missing key from a written 0.
    s.SetCameraCinematicMap(7, true);
    s.setCanRateFollowMap(7, false);
    s.set_sound(false);
    EXPECT_EQ(store.getString("CurrentLevel", ""), "SelectMap");
    EXPECT_EQ(store.getInt("CameraCenimatic_7", -1), 1);
    EXPECT_EQ(store.getInt("RateMap_7", -1), 0);
    EXPECT_EQ(store.getInt("sound-", -1), 0);
}

/// Takes the collision and trigger locks like a contact handler, and notes what it saw.
struct LockTaker : Component {
    // Overwritten in each update, so after a frame they describe that frame alone.
    bool firstColl = false, secondColl = false, firstTrigger = false;
    bool heldLate = false;
    void onUpdate() override {
        auto& s = *StorageLocal::instance();
        firstColl = s.TryBeginBlockColl();
        // The second attempt in the same update must fail, since the first still holds the lock.
        secondColl = s.TryBeginBlockColl();
        firstTrigger = s.TryBeginBlockTrigger();
    }
    void onLateUpdate() override {
        auto& s = *StorageLocal::instance();
        // Late update comes after update in the same frame, so this shows whether the locks
        // outlast the callback that took them.
        heldLate = s.BlockColl && s.BlockTrigger;
    }
};

TEST(StorageLocal, ContactLocksHoldForTheRestOfTheFrameOnly) {
    Engine engine;
    engine.addSystem<NullSettingsStore>();
    LockTaker& taker = engine.createObject("taker").addComponent<LockTaker>();
    // Several frames are needed: a lock that was never released would pass frame 0 and then make
    // firstColl false in frame 1.
    for (int frame = 0; frame < 3; ++frame) {
        engine.frame();
        EXPECT_TRUE(taker.firstColl) << "frame " << frame;
        EXPECT_FALSE(taker.secondColl) << "frame " << frame;
        EXPECT_TRUE(taker.firstTrigger) << "frame " << frame;
        EXPECT_TRUE(taker.heldLate) << "frame " << frame;
        // The locks were still held in late update and are clear once frame() has returned, so the
        // release falls between the two.
        EXPECT_FALSE(StorageLocal::instance()->BlockColl) << "frame " << frame;
        EXPECT_FALSE(StorageLocal::instance()->BlockTrigger) << "frame " << frame;
    }
}

} // namespace
} // namespace wr
