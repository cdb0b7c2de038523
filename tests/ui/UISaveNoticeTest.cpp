// The level's strip that warns while progress cannot be saved: hidden while saves work, shown
// with the store's reason as soon as they do not, and gone again once a save lands. A start
// whose damaged progress was moved aside is told once, for a few seconds.
#include "ui/LevelUiFixture.h"

#include "platform/settings/SettingsStore.h"
#include "ui/UISaveNotice.h"

#include <utility>

namespace wr::test {
namespace {

/// A store whose saves fail while `problem` is set, as the game's store does when another copy
/// of the game holds the data folder.
class TroubledStore final : public SettingsStore {
  public:
    std::string problem;
    std::string notice;
    std::string savingProblem() const override { return problem; }
    std::string takeNotice() override { return std::exchange(notice, {}); }

  protected:
    bool write(const std::vector<Change>&) override { return problem.empty(); }
};

using UISaveNoticeTest = LevelUiFixture;

TEST_F(UISaveNoticeTest, ShowsTheStoresReasonWhileSavesFailAndHidesOnceTheyWork) {
    TroubledStore store;
    openLevel("LV0");
    runSeconds(0.1);
    EXPECT_FALSE(shown("SaveNotice/Strip"));

    store.problem = "another instance of the game is using /data";
    runSeconds(0.1);
    ASSERT_TRUE(shown("SaveNotice/Strip"));
    EXPECT_EQ(uiComponent<UIText>("SaveNotice/Strip/Text").text,
              "PROGRESS IS NOT SAVED: another instance of the game is using /data");

    store.problem.clear();
    runSeconds(0.1);
    EXPECT_FALSE(shown("SaveNotice/Strip"));
}

TEST_F(UISaveNoticeTest, TellsOnceForAFewSecondsWhereDamagedProgressWasKept) {
    TroubledStore store;
    store.notice = "the saved progress could not be read; it was kept as settings.sqlite3.broken-1";
    openLevel("LV0");
    runSeconds(0.1);
    ASSERT_TRUE(shown("SaveNotice/Strip"));
    EXPECT_EQ(uiComponent<UIText>("SaveNotice/Strip/Text").text,
              "SAVED DATA WAS DAMAGED: " + std::string("the saved progress could not be read; "
                                                       "it was kept as settings.sqlite3.broken-1"));

    store.problem = "the disk is full";
    runSeconds(0.1);
    EXPECT_EQ(uiComponent<UIText>("SaveNotice/Strip/Text").text,
              "PROGRESS IS NOT SAVED: the disk is full")
        << "a save that fails goes first";
    store.problem.clear();

    runSeconds(UISaveNotice::kNoticeSeconds);
    EXPECT_FALSE(shown("SaveNotice/Strip"));
    openLevel("LV2");
    runSeconds(0.1);
    EXPECT_FALSE(shown("SaveNotice/Strip")) << "told once, not in every scene";
}

} // namespace
} // namespace wr::test
