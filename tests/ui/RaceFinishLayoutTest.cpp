// The end-of-run screen's layout on the screens players have: no text or button covers another,
// none leaves the screen, and the gold counter and the home button above it stay clear; the
// pause panel stays whole on every screen too.
#include "ui/LayoutChecks.h"
#include "ui/LevelUiFixture.h"

namespace wr::test {

class RaceFinishLayoutTest : public LevelUiFixture {
  protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        openLevel("LV0");
    }
};

TEST_F(RaceFinishLayoutTest, NoTextOrButtonCoversAnotherOnAnyScreen) {
    showWidestResults();
    ASSERT_TRUE(shown("RaceFinish/Card/Buttons/Btnx2Gold"));
    ASSERT_TRUE(shown("RaceFinish/ReplayPanel"));
    // The top-10 list's longest rows.
    for (int row = 0; row < 10; ++row) {
        std::string at = "RaceFinish/ReplayPanel/Rows/Row" + std::to_string(row);
        panel(at).setActive(true);
        uiComponent<UIText>(at + "/Top").text = std::to_string(row + 1) + ".  123456  Motorbike";
        uiComponent<UIText>(at + "/Bottom").text =
            "123 m \u00b7 12.3 s air \u00b7 10 \u00d7 \u00b7 12-31";
    }
    struct Screen {
        float w, h;
    } screens[] = {{640, 360}, {800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(int(screen.w)) + "x" + std::to_string(int(screen.h)));
        ui().setScreenSize({screen.w, screen.h});
        runFrames(1);
        ScreenBoxes boxes;
        for (const char* root : {"RaceFinish", "btnHomeSplash", "Gold"})
            collectBoxes(panel(root), boxes);
        ASSERT_GT(boxes.size(), 20u);
        expectTidy(boxes, {screen.w, screen.h});
    }
}

TEST_F(RaceFinishLayoutTest, ThePausePanelFitsEveryScreen) {
    gui().SetPause(true);
    runSeconds(0.5);
    for (Vec2 screen : {Vec2{640, 360}, Vec2{800, 600}, Vec2{1920, 1080}, Vec2{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        ui().setScreenSize(screen);
        runFrames(1);
        ClipRect r = uiComponent<RectTransform>("PauseSplash/Card").screenRect();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x + 0.5f &&
                    r.y + r.h <= screen.y + 0.5f)
            << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

} // namespace wr::test
