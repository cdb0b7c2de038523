// The end-of-run screen's layout on the screens players have: no text or button covers another,
// none leaves the screen, and the gold counter and the home button above it stay clear; the
// pause panel stays whole on every screen too.
#include "ui/LevelUiFixture.h"

#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISelectable.h"
#include "platform/ui/UIText.h"

#include <ranges>
#include <vector>

namespace wr::test {
namespace {

struct Box {
    std::string path;
    ClipRect r;
};

bool overlap(const ClipRect& a, const ClipRect& b) {
    constexpr float kSlack = 0.5f; // touching edges are fine
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
           b.y + kSlack < a.y + a.h;
}

/// The text's lines, as the headless text measure sizes them, stay inside its rectangle.
bool fitsItsBox(const UIText& t, const ClipRect& r) {
    TextMeasure measure;
    float scale = t.gameObject().getComponent<RectTransform>()->localToScreen().uniformScale();
    UIText::Layout l = t.layoutText(measure, r.w, r.h, scale);
    float height = l.lineHeight * static_cast<float>(l.lines.size());
    bool wide = false;
    for (const std::string& line : l.lines)
        wide = wide || measure.measure(line, l.fontSize).x > r.w + 0.5f;
    return !wide && height <= r.h + 0.5f;
}

bool related(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = &a; p; p = p->parent())
        if (p == &b) return true;
    for (const GameObject* p = &b; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

} // namespace

class RaceFinishLayoutTest : public LevelUiFixture {
  protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        openLevel("LV0");
    }
    /// The shown texts and controls under `root`, with their screen rectangles.
    void collect(GameObject& root, std::vector<std::pair<GameObject*, ClipRect>>& out) {
        for (RectTransform* rt : root.getComponentsInChildren<RectTransform>(false)) {
            GameObject* o = &rt->gameObject();
            bool text = o->getComponent<UIText>() && !o->getComponent<UIText>()->text.empty();
            bool control = o->getComponent<UISelectable>() != nullptr;
            if (!o->activeInHierarchy() || !(text || control)) continue;
            out.emplace_back(o, o->getComponent<RectTransform>()->screenRect());
        }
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
        std::vector<std::pair<GameObject*, ClipRect>> boxes;
        for (const char* root : {"RaceFinish", "btnHomeSplash", "Gold"})
            collect(panel(root), boxes);
        ASSERT_GT(boxes.size(), 20u);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& [o, r] = boxes[i];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.w + 0.5f &&
                        r.y + r.h <= screen.h + 0.5f)
                << o->path() << " leaves the screen";
            if (auto* t = o->getComponent<UIText>(); t && !t->text.empty()) {
                EXPECT_TRUE(fitsItsBox(*t, r)) << o->path() << ": \"" << t->text << "\" spills out";
            }
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const auto& [p, q] = boxes[j];
                if (!related(*o, *p) && overlap(r, q))
                    ADD_FAILURE() << o->path() << " and " << p->path() << " overlap";
            }
        }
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
