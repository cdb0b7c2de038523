// The level's strip that warns while progress cannot be saved: hidden while saves work, shown
// with the store's reason as soon as they do not, and gone again once a save lands.
#include "ui/LevelUiFixture.h"

#include "platform/settings/SettingsStore.h"
#include "ui/UISaveNotice.h"

namespace wr::test {
namespace {

/// A store whose saves fail while `problem` is set, as the game's store does when another copy
/// of the game holds the data folder.
class TroubledStore final : public SettingsStore {
  public:
    std::string problem;
    std::string savingProblem() const override { return problem; }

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

} // namespace
} // namespace wr::test
