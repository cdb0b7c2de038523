// The start scene's AWARDS and DAILY panels as modal panels: the keys stay inside the top
// panel, Escape closes only it, the mouse wheel scrolls the awards list, and the daily window
// offers a claim button while a reward waits.
#include "economy/Economy.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "progression/AchievementController.h"
#include "ui/MenuFixture.h"
#include "ui/nav/UIMenuNavigator.h"

namespace wr {
namespace {

// Opens the two panels by their buttons and then steers them with raw key, pointer and wheel
// input, checking focus, visibility and scroll position after the frames that handle it. Panel
// changes are given 0.4 seconds before they are judged. The active scene's name serves as proof
// that a key did not reach the menu behind the panel.
constexpr const char* kAwards = "Canvas/AchievementPanel";
constexpr const char* kDaily = "Canvas/DailyRewardWindow";

class StartPanelsTest : public test::MenuFixture {
  protected:
    // Press and release each get a frame of their own, so the press is handled before the key is
    // up again.
    void tap(const char* key) {
        Input::keyEvent(key, true);
        engine().runFrames(1);
        Input::keyEvent(key, false);
        engine().runFrames(1);
    }
    UIMenuNavigator& nav() { return component<UIMenuNavigator>("Canvas"); }
    // Empty when nothing has the focus, so a lost focus fails the path checks instead of
    // dereferencing null.
    std::string focusedPath() {
        UISelectable* s = nav().focused();
        return s ? s->gameObject().path() : "";
    }
    void openPanel(const char* button, const char* panel) {
        ASSERT_TRUE(click(button));
        runSeconds(0.4);
        ASSERT_TRUE(shown(panel));
    }
};

TEST_F(StartPanelsTest, KeysStayInsideTheAwardsPanelAndEscapeClosesIt) {
    open("MainGamePlay");
    // Every award reached: each entry offers its collect button to the keys.
    for (const AchievementScriptObjectable* a : AchievementController::Instance()->ALLAchie)
        a->setIsEndMission(true);
    openPanel("Canvas/TrophyButton", kAwards);
    // Taken once, because the list's window stays in place while the content moves behind it.
    ClipRect list = component<RectTransform>(std::string(kAwards) + "/Card/List").screenRect();
    bool inList = false;
    for (const char* key : {"Down", "Down", "Left", "Right", "Down", "Down", "Down", "Down", "Down",
                            "Down", "Down", "Up"}) {
        tap(key);
        // rfind from position 0 is a prefix test, and the trailing slash demands something inside
        // the panel, not the panel itself.
        EXPECT_EQ(focusedPath().rfind(std::string(kAwards) + "/", 0), 0u)
            << key << ": the focus left the panel: " << focusedPath();
        // A control of the panel outside the list has no scroll position to check; inList makes
        // sure this does not skip every key.
        if (focusedPath().find("/List/") == std::string::npos) continue;
        inList = true;
        ClipRect r = nav().focused()->gameObject().getComponent<RectTransform>()->screenRect();
        // The focused entry must lie wholly within the list's height, so moving the focus has to
        // scroll the content along. Half a unit is allowed for rounding.
        EXPECT_TRUE(r.y >= list.y - 0.5f && r.y + r.h <= list.y + list.h + 0.5f)
            << focusedPath() << " is scrolled out of sight";
    }
    EXPECT_TRUE(inList) << "the keys reach the list's collect buttons";
    tap("Return");
    runSeconds(0.3);
    EXPECT_EQ(engine().activeScene().name(), "MainGamePlay") << "nothing behind the panel acts";
    tap("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown(kAwards));
    EXPECT_EQ(engine().activeScene().name(), "MainGamePlay");
}

TEST_F(StartPanelsTest, EscapeClosesTheDailyWindowAndItsRewardPanelOneAtATime) {
    // Starting from 0 makes the 100 gold the whole of the first reward, and the same 100 at the
    // end shows that closing the panels pays nothing more.
    open("MainGamePlay", 0);
    openPanel("Canvas/DailyButton", kDaily);
    std::string card = std::string(kDaily) + "/Card";
    EXPECT_EQ(component<UIText>(card + "/TimeDue").text, "You can claim your reward!");
    ASSERT_TRUE(shown(card + "/Claim")) << "a reward waits: the window offers its claim button";
    ASSERT_TRUE(click(card + "/Claim"));
    runSeconds(0.4);
    EXPECT_EQ(gold(), 100) << "day 1 paid";
    EXPECT_TRUE(shown(card + "/Reward"));
    EXPECT_FALSE(shown(card + "/Claim")) << "claimed: nothing more to claim today";
    tap("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown(card + "/Reward")) << "the top panel closes first";
    EXPECT_TRUE(shown(kDaily));
    tap("Escape");
    runSeconds(0.4);
    EXPECT_FALSE(shown(kDaily));
    EXPECT_EQ(gold(), 100);
}

TEST_F(StartPanelsTest, TheMouseWheelScrollsTheAwardsList) {
    open("MainGamePlay");
    openPanel("Canvas/TrophyButton", kAwards);
    auto& content = component<RectTransform>(std::string(kAwards) + "/Card/List/Content");
    ClipRect list = component<RectTransform>(std::string(kAwards) + "/Card/List").screenRect();
    // The wheel event carries notches in its position field, so the pointer has to be placed over
    // the list beforehand.
    Input::pointerMoved({list.x + list.w / 2, list.y + list.h / 2});
    engine().runFrames(1);
    float top = content.anchoredPosition.y;
    auto wheel = [&](float notches) {
        InputEvent e;
        e.kind = InputEvent::Kind::Wheel;
        e.at = {0, notches};
        engine().system<InputSystem>()->apply(e);
        engine().runFrames(1);
    };
    wheel(-2); // towards the player: further down the list
    EXPECT_GT(content.anchoredPosition.y, top);
    // Five notches back after two forward is three too many, so this passes only if scrolling
    // stops at the starting position.
    wheel(5);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, top) << "back at the top, and no further";
}

} // namespace
} // namespace wr
