// Canvas scaling, anchored rectangles, grids and image fills.
#include "UiFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFitRow.h"
#include "platform/ui/UIImage.h"

namespace wr::test {

// The ratios are blended as powers, not averaged. At 2560x360 the width ratio is 2 and the height
// ratio 0.5; a match of 0.5 gives sqrt(2 x 0.5) = 1, where an average would give 1.25. Match 0
// takes the width alone and match 1 the height alone.
TEST(CanvasScale, BlendsWidthAndHeightRatios) {
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1}, {{2560, 1440}, 0.0f, 2}, {{2560, 720}, 0.0f, 2},
        {{2560, 720}, 1.0f, 1}, {{2560, 360}, 0.5f, 1},  {{1280, 360}, 0.5f, std::sqrt(0.5f)},
    };
    Canvas c;
    for (auto& k : cases) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.scaleFactor(k.screen), k.expected, 1e-5f) << k.screen.x << "x" << k.screen.y;
    }
}

// In portrait the width ratio decides, whatever the match value. Blending 720x1280 at 0.5 would
// give about 1 and show only 720 of the 1280 reference units, cutting off the sides of the layout.
TEST(CanvasScale, APortraitWindowShowsTheWholeReferenceWidth) {
    Canvas c;
    c.matchWidthOrHeight = 0.5f;
    // 700x701 is portrait by a single pixel, which pins down where the rule starts to apply.
    for (Vec2 screen : {Vec2{720, 1280}, Vec2{640, 1138}, Vec2{1080, 1920}, Vec2{700, 701}}) {
        // Screen pixels divided by the scale are canvas units: 640 / 0.5 = 1280.
        float visibleWidth = screen.x / c.scaleFactor(screen);
        EXPECT_GE(visibleWidth, c.referenceResolution.x - 0.01f) << screen.x << "x" << screen.y;
    }
    // The loop above would also accept a scale that is too small; this pins the exact value,
    // 0.5625.
    EXPECT_NEAR(c.scaleFactor({720, 1280}), 720.0f / 1280, 1e-5f);
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, RectanglesFollowAnchorsPivotAndParent) {
    // With the anchors apart, sizeDelta is added to the span between them; with the anchors
    // together, it is the size itself. Panel uses the first form on both axes, TopRight the
    // second, and Bar mixes them: stretched in x, fixed in y.
    loadObjects({canvas({{{"name", "Panel"},
                          {"components",
                           {{{"type", "RectTransform"},
                             {"anchorMin", {0, 0}},
                             {"anchorMax", {1, 1}},
                             {"sizeDelta", {-80, -40}}}}},
                          {"children",
                           {{{"name", "TopRight"},
                             {"components",
                              {{{"type", "RectTransform"},
                                {"anchorMin", {1, 1}},
                                {"anchorMax", {1, 1}},
                                {"pivot", {1, 1}},
                                {"anchoredPosition", {-10, -10}},
                                {"sizeDelta", {100, 50}}}}}},
                            {{"name", "Bar"},
                             {"components",
                              {{{"type", "RectTransform"},
                                {"anchorMin", {0, 0}},
                                {"anchorMax", {0.5, 0}},
                                {"pivot", {0, 0}},
                                {"sizeDelta", {0, 30}}}}}}}}}})});
    // The rectangles are read after a frame has laid them out.
    runFrames(1);
    struct Case {
        const char* path;
        ClipRect expected; // screen pixels: x, y (top), w, h
    };
    // Layout has y upwards, the screen has y downwards. Panel is 1280 - 80 by 720 - 40, centred.
    // TopRight hangs from the panel corner at (1240, 20): 10 left and 10 down put its right edge
    // at 1230 and its top at 30. Bar is half of 1200 wide and ends at the panel's bottom, 700, so
    // its top is at 670.
    const Case cases[] = {
        {"Canvas/Panel", {40, 20, 1200, 680}},
        {"Canvas/Panel/TopRight", {1130, 30, 100, 50}},
        {"Canvas/Panel/Bar", {40, 670, 600, 30}},
    };
    for (auto& c : cases) {
        ClipRect r = component<RectTransform>(c.path).screenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.path;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.path;
        EXPECT_NEAR(r.w, c.expected.w, 1e-3f) << c.path;
        EXPECT_NEAR(r.h, c.expected.h, 1e-3f) << c.path;
    }
    // A scaled parent scales its children about its pivot.
    find("Canvas/Panel").transform().setLocalScale({0.5f, 0.5f, 1});
    runFrames(1);
    ClipRect bar = component<RectTransform>("Canvas/Panel/Bar").screenRect();
    // The panel's pivot is its centre, x = 640. The bar's left edge was 600 to the left of it and
    // is now 300, hence 340.
    EXPECT_NEAR(bar.x, 340, 1e-3f);
    EXPECT_NEAR(bar.w, 300, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndFitsItsHeight) {
    // The cells have no size or position of their own; the grid gives them both.
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < 5; ++i)
        cells.push_back(
            {{"name", "C" + std::to_string(i)}, {"components", {{{"type", "RectTransform"}}}}});
    // Anchors and pivot sit at the top left, so when the grid grows from its given height of 10
    // the top edge stays and the bottom moves down.
    loadObjects({canvas({{{"name", "Grid"},
                          {"components",
                           {{{"type", "RectTransform"},
                             {"anchorMin", {0, 1}},
                             {"anchorMax", {0, 1}},
                             {"pivot", {0, 1}},
                             {"sizeDelta", {380, 10}}},
                            {{"type", "UIGrid"},
                             {"cellSize", {100, 50}},
                             {"spacing", {20, 10}},
                             {"padding", {10, 5}},
                             {"fitContent", true}}}},
                          {"children", cells}}})});
    runFrames(1);
    auto topLeft = [&](int i) {
        ClipRect r = component<RectTransform>("Canvas/Grid/C" + std::to_string(i)).screenRect();
        return Vec2{r.x, r.y};
    };
    // 380 wide less 2 x 10 padding fits three 100-wide cells with 20 between them.
    EXPECT_EQ(topLeft(0), (Vec2{10, 5}));
    // Two steps of 100 + 20 after the padding of 10.
    EXPECT_EQ(topLeft(2), (Vec2{250, 5}));
    // A fourth cell would need 460 of the 360 available, so C3 opens the second row at 5 + 50 +
    // 10.
    EXPECT_EQ(topLeft(3), (Vec2{10, 65}));
    EXPECT_NEAR(component<RectTransform>("Canvas/Grid").screenRect().h, 5 + 50 + 10 + 50 + 5,
                1e-3f);
}

// The scale is the smaller of the width and height ratios, capped at 1. For 1000x600 in 800x300
// these are 0.8 and 0.5, so 0.5 wins. An empty row has no ratio to take and keeps scale 1.
TEST(UIFitRow, ShrinksTheRowToTheAreaButNeverGrowsIt) {
    struct Case {
        Vec2 row, area;
        float scale;
    } cases[] = {{{1000, 600}, {2000, 1200}, 1},
                 {{1000, 600}, {500, 1200}, 0.5f},
                 {{1000, 600}, {2000, 300}, 0.5f},
                 {{1000, 600}, {800, 300}, 0.5f},
                 {{0, 0}, {800, 300}, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIFitRow::fitScale(c.row, c.area, 1), c.scale);
}

TEST_F(LayoutTest, AFitRowCentresItsItemsShrunkToFitAndKeepsTheirOwnScale) {
    auto item = [](const char* name, float w, float h) {
        return nlohmann::json{{"name", name}, {"components", {rect(0, 0, w, h)}}};
    };
    // The row fills the canvas, and paddingMax takes 120 off the top because y points upwards,
    // leaving 1280x600 for the items.
    loadObjects({canvas({{{"name", "Row"},
                          {"components",
                           {{{"type", "RectTransform"},
                             {"anchorMin", {0, 0}},
                             {"anchorMax", {1, 1}},
                             {"sizeDelta", {0, 0}}},
                            {{"type", "UIFitRow"},
                             {"items", {"Canvas/Row/A", "Canvas/Row/B"}},
                             {"spacing", 40},
                             {"paddingMin", {0, 0}},
                             {"paddingMax", {0, 120}}}}},
                          {"children", {item("A", 1000, 1200), item("B", 200, 600)}}}})});
    runFrames(1);
    // 1240 wide by 1200 high into 1280 by 600: half size, centred below the top band.
    auto box = [&](const char* p) { return component<RectTransform>(p).screenRect(); };
    ClipRect a = box("Canvas/Row/A"), b = box("Canvas/Row/B");
    EXPECT_NEAR(a.w, 500, 1e-3f);
    EXPECT_NEAR(a.h, 600, 1e-3f);
    EXPECT_NEAR(a.x, (1280 - 620) / 2.0f, 1e-3f);
    EXPECT_NEAR(a.y, 120, 1e-3f);
    // B starts at 330 + 500 + 20 = 850: the 40 between the items is halved too.
    EXPECT_NEAR(b.x, a.x + 500 + 20, 1e-3f) << "the spacing shrinks with the row";
    // B is 300 high after the fit and sits at the middle of A, not at its top edge.
    EXPECT_NEAR(b.y + b.h / 2, a.y + a.h / 2, 1e-3f);
    // A pop animation's scale of an item stays, on top of the fit.
    find("Canvas/Row/A").transform().setLocalScale({0.8f, 0.8f, 1});
    runFrames(1);
    // 1000 x 0.5 x 0.8. The fit is worked out from the unscaled sizes: had A counted as 960 high,
    // the fit would have risen to 0.625 and the width stayed at 500.
    EXPECT_NEAR(box("Canvas/Row/A").w, 400, 1e-3f);
    // Multiplying the fit into a scale that already holds it would shrink the item again on each
    // frame, so a second frame has to give the same width.
    runFrames(1);
    EXPECT_NEAR(box("Canvas/Row/A").w, 400, 1e-3f) << "and does not compound";
    // Going back to 1 gives the plain fitted width, so no trace of the animation is left in the
    // row.
    find("Canvas/Row/A").transform().setLocalScale({1, 1, 1});
    runFrames(1);
    EXPECT_NEAR(box("Canvas/Row/A").w, 500, 1e-3f);
}

namespace {
/// Area of the shape pieces, as a share of the rectangle.
float filledShare(const UIImage& img, const UiRect& r) {
    // Each edge adds half the cross product of its two ends, and the modulo closes the polygon.
    // The sum is signed: a piece wound the other way would subtract, and overlapping pieces would
    // count twice, so a wrong winding or an overlap shows up as a wrong share.
    float area = 0;
    for (auto& piece : img.shapePieces(r))
        for (size_t i = 0; i < piece.size(); ++i)
            area += cross(piece[i], piece[(i + 1) % piece.size()]) * 0.5f;
    // The rectangle must have a non-zero area.
    return area / (r.size.x * r.size.y);
}
} // namespace

TEST(ImageFill, ShowsTheFilledShareOfTheShape) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float expectedShare;
    };
    // The origin moves the filled part but must not change its size, so origins 0 and 1 share an
    // expected value. Amounts 0 and 1 are the ends where a radial shape turns into nothing or the
    // whole square.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, 0.3f}, {FillMethod::Horizontal, 1, 0.3f, 0.3f},
        {FillMethod::Vertical, 0, 0.75f, 0.75f}, {FillMethod::Radial360, 2, 0.25f, 0.25f},
        {FillMethod::Radial360, 0, 0.5f, 0.5f},  {FillMethod::Radial360, 1, 0.75f, 0.75f},
        {FillMethod::Radial360, 3, 0.0f, 0.0f},  {FillMethod::Radial360, 0, 1.0f, 1.0f},
    };
    UIImage img;
    img.imageType = ImageType::Filled;
    // Centred on the origin, so the sign of a coordinate tells the quadrant.
    UiRect square{{-50, -50}, {100, 100}};
    for (auto& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        EXPECT_NEAR(filledShare(img, square), c.expectedShare, 1e-4f)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // A quarter of a radial fill from the top, clockwise, covers the top-right quadrant.
    img.fillMethod = FillMethod::Radial360;
    // The share alone would not notice a fill that runs the wrong way round, so the corners are
    // checked too. The same settings passed the area check above, so there are pieces to look at.
    img.fillOrigin = 2;
    img.fillAmount = 0.25f;
    for (auto& piece : img.shapePieces(square))
        for (Vec2 p : piece)
            EXPECT_TRUE(p.x >= -1e-3f && p.y >= -1e-3f) << p.x << "," << p.y;
}

} // namespace wr::test
