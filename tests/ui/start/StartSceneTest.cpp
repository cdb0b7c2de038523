// The start scene: the gold counter's counting, the sound switch, the developer-only gold
// operation, and driving the menus with the keyboard alone.
#include "economy/StorageLocal.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/os/LinkOpener.h"
#include "platform/runtime/Reflect.h"
#include "platform/settings/SettingsStore.h"
#include "ui/MenuFixture.h"
#include "ui/nav/UIMenuNavigator.h"
#include "ui/start/UItxtGoldTopRight.h"

#include <filesystem>
#include <fstream>

namespace wr {
namespace {

// Loads the start scene and works it as a player would, by click, key or gamepad button, then
// reads the visible result. The counter tests sample the displayed text once a frame after
// changing the balance, which makes the length and the steps of the count measurable. The gold
// operation is checked differently, against the type registry and the shipped JSON files, because
// its absence can't be seen on screen.
constexpr const char* kCounter = "Canvas/Gold/Amount";

class StartSceneTest : public test::MenuFixture {
  protected:
    /// The counter's texts, one per change, until it rests (at most `seconds`).
    std::vector<std::string> countTo(int32_t balance, double seconds = 3) {
        // Keeps a text only when it differs from the last one kept, so the size is the number of
        // displayed changes and the first entry is what the first frame showed. The default 3
        // seconds are 180 frames, far more than the 50 a count of 1000 needs.
        std::vector<std::string> seen;
        UIText& t = component<UIText>(kCounter);
        Economy::instance()->setMoney(balance);
        for (long f = 0; f < static_cast<long>(seconds * 60); ++f) {
            engine().runFrames(1);
            if (seen.empty() || seen.back() != t.text) seen.push_back(t.text);
        }
        return seen;
    }
    void tap(const char* key) {
        Input::keyEvent(key, true);
        engine().runFrames(1);
        Input::keyEvent(key, false);
        engine().runFrames(1);
    }
};

TEST_F(StartSceneTest, MoreGamesIsOfferedOnlyWithALinkAndOpensItThroughTheLinkOpener) {
    open("MainGamePlay");
    EXPECT_FALSE(shown("Canvas/MoreGames")) << "no link: a button leading nowhere is hidden";

    const std::string link = "https://flathub.org/apps/search?q=wreckride";
    SettingsStore::current().setString("more-games-url", link);
    // The scene is opened again after the link is stored, so that the button is set up with the
    // setting in place.
    openScene("MainGamePlay");
    runFrames(2);
    auto opener = std::make_unique<NullLinkOpener>();
    // The reference is taken before ownership moves away; it stays usable as long as this opener
    // remains the current one. The opener records links, so no browser starts.
    NullLinkOpener& links = *opener;
    LinkOpener::setCurrent(std::move(opener));
    ASSERT_TRUE(shown("Canvas/MoreGames"));
    ASSERT_TRUE(click("Canvas/MoreGames"));
    EXPECT_EQ(links.opened(), std::vector<std::string>{link});
}

TEST_F(StartSceneTest, AGainOf1000CountsUpInStepsOf20AndEndsOnTheBalance) {
    open("MainGamePlay", 1000);
    EXPECT_EQ(component<UIText>(kCounter).text, "1,000");
    auto seen = countTo(2000);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "1,020");
    EXPECT_EQ(seen[1], "1,040");
    // The difference of 1000 divided by 50 gives the step of 20, so the last of the 50 texts is
    // the balance itself.
    EXPECT_EQ(seen.size(), 50u) << "50 steps of 20";
    EXPECT_EQ(seen.back(), "2,000");
}

TEST_F(StartSceneTest, ALossCountsDownAndSmallChangesStillEndOnTheBalance) {
    open("MainGamePlay", 2000);
    auto down = countTo(1000);
    EXPECT_EQ(down.front(), "1,980");
    EXPECT_EQ(down.back(), "1,000");
    // The targets build on each other: 1000 to 1025, 1026 and back to 1001. Each has a step of 0,
    // so adding steps alone would never arrive and the counter has to go to the balance directly.
    // The step is asked for before countTo changes the balance.
    for (int32_t change : {25, 1, -25}) {
        int32_t target = Economy::instance()->money() + change;
        EXPECT_EQ(UItxtGoldTopRight::stepFor(Economy::instance()->money(), target), 0);
        EXPECT_EQ(countTo(target, 0.2).back(), Economy::IntToCurrencyString(target, ","))
            << "a change of " << change;
    }
    // 26 / 50 is 0.52 and rounds up to 1, while the 25 above gives 0.5, which rounds to the even
    // 0.
    EXPECT_EQ(UItxtGoldTopRight::stepFor(0, 26), 1);
    EXPECT_EQ(UItxtGoldTopRight::stepFor(0, 75), 2) << "1.5 rounds to even";
}

TEST_F(StartSceneTest, TheSoundSwitchPressedTwiceRestoresTheFirstState) {
    open("MainGamePlay");
    // The stored switch, both icons and both volumes are compared as one value, so a second press
    // that restores only some of them fails.
    auto state = [&] {
        return std::tuple{StorageLocal::instance()->_sound(), shown("Canvas/Sound/On"),
                          shown("Canvas/Sound/Off"), Audio::musicVolume(), Audio::effectsVolume()};
    };
    auto first = state();
    EXPECT_TRUE(std::get<0>(first));
    ASSERT_TRUE(click("Canvas/Sound"));
    EXPECT_EQ(state(), std::tuple(false, false, true, 0.0f, 0.0f));
    ASSERT_TRUE(click("Canvas/Sound"));
    EXPECT_EQ(state(), first);
}

TEST_F(StartSceneTest, SetGoldIsNoOperationAnyControlCanReach) {
    const TypeInfo* type = TypeRegistry::get().find("UIStartScene");
    ASSERT_NE(type, nullptr);
    EXPECT_FALSE(type->operations.contains("setgold"));
    // The counterpart to the check above: finding a known operation shows that the set is filled
    // and the missing name means something.
    EXPECT_TRUE(type->operations.contains("moregame"));
    for (auto& entry : std::filesystem::recursive_directory_iterator(WR_RESOURCES_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The quotes are part of the search, so a longer name that merely contains the word does
        // not count.
        EXPECT_EQ(text.find("\"setgold\""), std::string::npos) << entry.path();
    }
}

TEST_F(StartSceneTest, TheKeyboardAloneOpensTheShopBacksOutAndPlays) {
    open("MainGamePlay");
    auto& nav = component<UIMenuNavigator>("Canvas");
    tap("Left"); // the first key shows the focus, on the play button
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_EQ(nav.focused()->gameObject().name(), "StartButton");
    EXPECT_TRUE(shown("Canvas/Menu/StartButton/FocusFrame"));
    // Only the second press moves the focus, from the play button to the shop button; the first
    // was used up in showing it.
    tap("Left");
    EXPECT_EQ(nav.focused()->gameObject().name(), "ShopButton");
    tap("Return");
    runSeconds(0.3);
    ASSERT_TRUE(shown("Canvas/ShopPn"));
    tap("Down");
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_EQ(nav.focused()->gameObject().path().rfind("Canvas/ShopPn/", 0), 0u)
        << "the focus stays inside the open panel: " << nav.focused()->gameObject().path();
    tap("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/ShopPn"));
    // One step right reaches the play button only if the focus is back on the shop button after
    // the panel closed.
    tap("Right");
    tap("Return");
    runSeconds(0.3);
    EXPECT_NE(engine().activeScene().name(), "MainGamePlay") << "Enter on play leaves the menu";
}

TEST_F(StartSceneTest, TheGamepadAloneOpensTheShopAndBacksOut) {
    open("MainGamePlay");
    auto pad = [&](const char* button) {
        Input::gamepadButton(button, true);
        engine().runFrames(1);
        Input::gamepadButton(button, false);
        engine().runFrames(1);
    };
    auto& nav = component<UIMenuNavigator>("Canvas");
    // The same rule as with the keys: the first press shows the focus and the second moves it.
    pad("dpleft");
    pad("dpleft");
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_EQ(nav.focused()->gameObject().name(), "ShopButton");
    pad("a");
    runSeconds(0.3);
    ASSERT_TRUE(shown("Canvas/ShopPn"));
    pad("b");
    runSeconds(0.4);
    EXPECT_FALSE(shown("Canvas/ShopPn"));
    // The scene must be unchanged after both buttons: "a" opened the shop and "b" closed only
    // that.
    EXPECT_EQ(engine().activeScene().name(), "MainGamePlay") << "A in the menu is no gas";
}

} // namespace
} // namespace wr
