// Panel fades: timing on the real or game clock, the root's state at the end, exceptions,
// zero-length fades and a fade replacing another on the same panel.
#include "platform/ui/UiFixture.h"

#include "effects/FadeShorthand.h"
#include "effects/UIFader.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace wr::test {

class UIFaderTest : public UiFixture {
  protected:
    void SetUp() override {
        loadObjects(
            canvas({{{"name", "Panel"},
                     {"active", false},
                     {"components", {{{"type", "RectTransform"}}, {{"type", "UIImage"}}}},
                     {"children",
                      {{{"name", "Title"},
                        {"components",
                         {{{"type", "RectTransform"}}, {{"type", "UIText"}, {"text", "Paused"}}}}},
                       {{"name", "Badge"},
                        {"active", false},
                        {"components", {{{"type", "RectTransform"}}, {{"type", "UIImage"}}}}}}}}}));
        panel_ = engine().find("Canvas")->findChild("Panel");
    }
    GameObject& panel() { return *panel_; }
    float opacity(const char* child = "") {
        return panel().findChild(child)->getComponent<UIGraphic>()->opacity();
    }
    GameObject* panel_ = nullptr;
};

TEST_F(UIFaderTest, FadeInRunsOnItsClockAndLeavesThePanelShown) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        int framesToEnd; // at 60 frames a second of real time
    };
    const Case cases[] = {{1, true, 12}, {0.02f, true, 12}, {0, true, 12}, {0.5f, false, 24}};
    for (auto& c : cases) {
        panel().setActive(false);
        engine().setTimeScale(c.timeScale);
        FadeSettings s = panelFade(true, panel());
        s.ignoreTimeScale = c.ignoreTimeScale;
        UIFader::instance()->Fade(s);
        EXPECT_TRUE(panel().activeSelf()) << "switched on at once";
        EXPECT_FLOAT_EQ(opacity(), 0);
        runFrames(c.framesToEnd * 3 / 4);
        EXPECT_NEAR(opacity(), 0.75f, 1e-3f) << "time scale " << c.timeScale;
        EXPECT_NEAR(opacity("Title"), 0.75f, 1e-3f);
        EXPECT_TRUE(UIFader::instance()->isFading(panel()));
        runFrames(c.framesToEnd - c.framesToEnd * 3 / 4);
        EXPECT_FLOAT_EQ(opacity(), 1) << "time scale " << c.timeScale;
        EXPECT_FALSE(UIFader::instance()->isFading(panel()));
        EXPECT_TRUE(panel().activeSelf());
    }
}

TEST_F(UIFaderTest, FadeOutEndsWithThePanelOffAndEverythingTransparent) {
    panel().setActive(true);
    fadeShorthand(false, &panel(), panel());
    runFrames(17); // 0.283 s of the 0.3 s
    EXPECT_TRUE(panel().activeSelf());
    runFrames(1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FLOAT_EQ(opacity(), 0);
    EXPECT_FLOAT_EQ(opacity("Title"), 0);
    EXPECT_FLOAT_EQ(opacity("Badge"), 0); // inactive children fade too
}

TEST_F(UIFaderTest, ZeroTimeExceptionsAndReplacedFades) {
    FadeSettings s = panelFade(true, panel());
    s.fadeTime = 0;
    s.startAlpha = 1;
    s.endAlpha = 0.4f;
    s.fadeExceptions.emplace_back(panel().findChild("Title")->getComponent<UIGraphic>());
    UIFader::instance()->Fade(s); // completes within the call
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_FLOAT_EQ(opacity(), 0.4f);
    EXPECT_FLOAT_EQ(opacity("Title"), 1);

    // Hide, and show again before the hide is over: the panel ends shown.
    fadeShorthand(false, &panel(), panel());
    runFrames(5);
    fadeShorthand(true, &panel(), panel());
    runFrames(30);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_FLOAT_EQ(opacity(), 1);

    // A request without a root changes nothing; without a target the caller's object fades.
    UIFader::instance()->Fade(FadeSettings{});
    fadeShorthand(false, nullptr, panel());
    runFrames(20);
    EXPECT_FALSE(panel().activeSelf());
}

} // namespace wr::test
