// Achievements: a target is reached only strictly above it, each reached one is announced
// once, and a reward is collected once (also when it names a skin that does not exist).
#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "economy/Economy.h"
#include "economy/SettingsKeys.h"
#include "platform/settings/NullSettingsStore.h"
#include "platform/ui/UIButton.h"
#include "progression/AchievementController.h"
#include "progression/BtnAchievement.h"
#include "support/PostsSince.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

/// Achievement announcements since `since`.
long trophyPosts(const test::PostsSince& since) {
    return since(EventID::OnActiveEffectAchievement);
}

// Puts the same target into the field of all four measured kinds, so whichever one `kind` selects
// finds it. The reached and collected state is kept per id, so records that must not share state
// need ids of their own.
AchievementScriptObjectable record(const char* id, TypeMission kind, float target) {
    AchievementScriptObjectable a;
    a.id = id;
    a._TypeMission = kind;
    a._AirTimeReach.MaxAirTimeReach = target;
    a._HeightReach.MaxHeightReach = target;
    a._DistanceReach.MaxDistance = target;
    a._FraceturesReach.MaxFractures = target;
    return a;
}

class AchievementTest : public ::testing::Test {
  protected:
    // Restarting the counter after the settings store is in place keeps any post made during
    // set-up out of the counts.
    void SetUp() override {
        engine.addSystem<NullSettingsStore>();
        since.restart();
        controller = AchievementController::Instance();
    }
    // Replaces the whole list and checks it at once. The list holds plain pointers to records that
    // live in the test body, so a record must outlive any later check or frame that still reads
    // the list.
    void check(std::vector<const AchievementScriptObjectable*> list) {
        controller->ALLAchie = std::move(list);
        controller->CheckAchievement();
    }
    /// A list entry with a collect button and its lock image.
    BtnAchievement& entryFor(const AchievementScriptObjectable& a) {
        GameObject& o = engine.createObject("Entry");
        GameObject& collect = engine.createObject("BtnCollect", &o);
        collect.addComponent<UIButton>();
        // The lock image is the collect button's only child here, and lockShown() relies on that
        // when it takes the first child.
        engine.createObject(BtnAchievement::kLockImage, &collect);
        auto& entry = o.addComponent<BtnAchievement>();
        entry.BtnCollect.reset(&collect);
        // Comes last, once the button, its lock and BtnCollect are in place. Callers run check()
        // before this helper, so the entry is set up from a record whose reached state is already
        // decided.
        entry.setonStart(a);
        return entry;
    }
    // Reads the lock's own active flag, so the answer does not depend on whether the button above
    // it is shown.
    bool lockShown(const BtnAchievement& e) { return e.BtnCollect->children()[0]->activeSelf(); }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine engine;
    test::PostsSince since; ///< from the end of the set-up
    AchievementController* controller = nullptr;
};

TEST_F(AchievementTest, ATargetIsReachedOnlyStrictlyAboveIt) {
    // Each row pairs a kind with the setting that holds its best value. With an air time target of
    // 5, a best of 5.1 reaches it and exactly 5.0 does not. The last row gives kind `others` a
    // target of 0 and a best of 100, which would pass any comparison, and still expects it not to
    // be reached.
    struct Case {
        TypeMission kind;
        const FloatSetting& best;
        float target, value;
        bool reached;
    } cases[] = {
        {TypeMission::AirTime, Keys::AirTimeReach, 5, 5.1f, true},
        {TypeMission::AirTime, Keys::AirTimeReach, 5, 5.0f, false},
        {TypeMission::Height, Keys::HeightReach, 20, 20.5f, true},
        {TypeMission::Distance, Keys::DistanceReach, 200, 199, false},
        {TypeMission::Fractures, Keys::FracturesReach, 10, 11, true},
        {TypeMission::Fractures, Keys::FracturesReach, 10, 10, false},
        {TypeMission::others, Keys::FracturesReach, 0, 100, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A fresh id per row keeps rows independent: the reached flag is stored under the id, so a
        // shared one would let the 5.1 row's success show up in the 5.0 row.
        std::string id = "case" + std::to_string(n++);
        auto a = record(id.c_str(), c.kind, c.target);
        c.best.set(c.value);
        check({&a});
        EXPECT_EQ(a.IsEndMission(), c.reached) << id << ": " << c.value << " vs " << c.target;
    }
}

TEST_F(AchievementTest, TwoReachedInOneCheckPostTwoTrophiesAndNeverAgain) {
    auto air = record("air", TypeMission::AirTime, 3);
    auto far = record("far", TypeMission::AirTime, 4);
    auto open = record("open", TypeMission::AirTime, 9);
    // A best of 6 lies above the targets 3 and 4 but below 9, so one check reaches two records and
    // leaves the third open.
    Keys::AirTimeReach.set(6);
    check({&air, &far, &open});
    EXPECT_EQ(trophyPosts(since), 2);
    EXPECT_EQ(Keys::Achievement_isEndMission.get("air"), 1);
    EXPECT_EQ(Keys::Achievement_isEndMission.get("far"), 1);
    EXPECT_EQ(Keys::Achievement_isEndMission.get("open"), 0);
    // Same list and same best value again. The counter is not restarted, so a repeated
    // announcement would raise the total above 2.
    controller->CheckAchievement();
    EXPECT_EQ(trophyPosts(since), 2) << "a reached achievement is announced once";
}

TEST_F(AchievementTest, TheFirstFrameChecksRecordsThatPassedATargetUnchecked) {
    auto a = record("old", TypeMission::Distance, 100);
    // The list is set directly instead of through check(), so nothing but the frame below can mark
    // the record as reached: 150 is already past the target of 100.
    controller->ALLAchie = {&a};
    Keys::DistanceReach.set(150);
    engine.runFrames(1);
    EXPECT_TRUE(a.IsEndMission());
}

TEST_F(AchievementTest, GoldIsCollectedOnceAndTheButtonLocks) {
    auto a = record("gold", TypeMission::Height, 1);
    a._TypeAchievement = TypeAchievement::gold;
    a._GoldBonus._Gold = 2500;
    Keys::HeightReach.set(2);
    check({&a});
    BtnAchievement& entry = entryFor(a);
    auto* button = entry.BtnCollect->getComponent<UIButton>();
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(lockShown(entry));
    int32_t before = Economy::instance()->money();
    // The first collection goes through the button as a press would. The direct call after it does
    // not depend on the button being interactable, so it is the stored collected flag that has to
    // stop a second payment: the balance rises by 2500, not 5000.
    button->click();
    entry.CollectionAction(); // a second press by any way pays nothing
    EXPECT_EQ(Economy::instance()->money(), before + 2500);
    EXPECT_TRUE(a.IsGivedGift());
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(lockShown(entry));
    EXPECT_EQ(SettingsStore::current().pendingChanges(), 0u) << "flag and gold saved together";
}

TEST_F(AchievementTest, ASkinNoSkinLinksToStillCollectsGrantingNothing) {
    auto a = record("skin", TypeMission::Distance, 1);
    a._TypeAchievement = TypeAchievement::gold_skin;
    // 99 is a value that no skin in the catalogue links to, so the reward lookup finds nothing to
    // grant.
    a._Gold_skin.SkinBonus = static_cast<StickmanSkinsEnums>(99);
    Keys::DistanceReach.set(5);
    check({&a});
    int32_t before = Economy::instance()->money();
    entryFor(a).CollectionAction();
    EXPECT_TRUE(a.IsGivedGift());
    EXPECT_EQ(Economy::instance()->money(), before);
    // A skin that is bought without being free would mean the reward granted one. Free skins are
    // left out because they may count as bought without any grant.
    for (const auto* skin : Catalogue::current().skins())
        EXPECT_FALSE(skin->Isbuyed() && !skin->isFree) << skin->object_key;
}

TEST_F(AchievementTest, AnOpenEntryShowsItsProgressAndNoCollectButton) {
    auto a = record("open", TypeMission::AirTime, 5);
    Keys::AirTimeReach.set(2.5f);
    check({&a});
    BtnAchievement& entry = entryFor(a);
    EXPECT_FALSE(entry.BtnCollect->activeSelf());
    // A best of 2.5 against a target of 5 fills half the bar. The text below rounds only the
    // current value, 2.5 to 2 and 3.5 to 4, while a target of 5.5 is kept as it is, and an empty
    // unit still leaves the space before it.
    EXPECT_FLOAT_EQ(entry.Currentval / entry.MaxVal, 0.5f);
    EXPECT_EQ(achievementProgressText(2.5f, 5, "s"), "2/5 s") << "halves round to even";
    EXPECT_EQ(achievementProgressText(3.5f, 150, "m"), "4/150 m");
    EXPECT_EQ(achievementProgressText(1, 5.5f, ""), "1/5.5 ");
}

} // namespace
} // namespace wr
