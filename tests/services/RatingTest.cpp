// The rating panel pays its gift for the first rating only and opens the store page through
// the link opener.
#include "economy/Economy.h"
#include "economy/StorageLocal.h"
#include "platform/os/LinkOpener.h"
#include "platform/runtime/Log.h"
#include "platform/settings/NullSettingsStore.h"
#include "services/UIAppRate.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

// Each test builds its own engine with a null settings store and a single UIAppRate object, runs
// one frame, and notes the balance before calling Open, so the gift is measured as a difference
// and the starting money does not matter. The first test supplies a page address and a recording
// link opener; the second supplies neither.
TEST(Rating, RatingPaysOnceAndOpensTheStorePage) {
    Engine engine;
    engine.addSystem<NullSettingsStore>();
    auto opener = std::make_unique<NullLinkOpener>();
    NullLinkOpener& links = *opener;
    // The opener is moved away here, so `links` has to be bound beforehand; afterwards the local
    // pointer is null.
    LinkOpener::setCurrent(std::move(opener));
    SettingsStore::current().setString("store-page-link", "https://flathub.org/apps/{0}");
    auto& rate = engine.createObject("RateUs").addComponent<UIAppRate>();
    engine.runFrames(1);
    int32_t before = Economy::instance()->money();
    rate.Open();
    rate.Open();
    EXPECT_EQ(Economy::instance()->money(), before + UIAppRate::kRatingGift);
    EXPECT_TRUE(StorageLocal::instance()->isRated());
    // Two entries: the second Open pays nothing but still opens the page, with {0} replaced by the
    // application id.
    EXPECT_EQ(links.opened(),
              (std::vector<std::string>{"https://flathub.org/apps/com.wreckride.game",
                                        "https://flathub.org/apps/com.wreckride.game"}));
}

TEST(Rating, WithoutAStorePageItWarnsAndStillPays) {
    Engine engine;
    engine.addSystem<NullSettingsStore>();
    auto& rate = engine.createObject("RateUs").addComponent<UIAppRate>();
    engine.runFrames(1);
    int32_t before = Economy::instance()->money();
    LogCapture::clear();
    rate.Open();
    EXPECT_TRUE(LogCapture::contains("Unable to open URL, invalid OS"));
    EXPECT_EQ(Economy::instance()->money(), before + UIAppRate::kRatingGift);
}

} // namespace
} // namespace wr
