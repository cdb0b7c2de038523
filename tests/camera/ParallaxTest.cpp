// The parallax background: the view rectangle, the scatter of items at creation, their drift,
// their wrap round the view and their size under zoom; and the grey scatter of a template.
#include "platform/ui/UiFixture.h"

#include "camera/AutoInstantBG.h"
#include "camera/CameraParallax.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Random.h"

namespace wr::test {
namespace {
using nlohmann::json;

constexpr float kAspect = 16.0f / 9.0f; // no renderer in these tests

// The root is given as a full path, so an item has to be a child of Cam/Holder with the same name.
// The box is its size before creation doubles it.
json item(const char* name, float factor, Vec2 box) {
    return {{"root", std::string("Cam/Holder/") + name},
            {"scrollFactor", factor},
            {"clampBoxBounds", {box.x, box.y}}};
}

class ParallaxTest : public UiFixture {
  protected:
    void SetUp() override {
        // Items are scattered at creation, so the seed must be set before loading. It also matters
        // later: the scatter bounds reach past the point where an item wraps, and an item starting
        // there would jump instead of drifting by the expected amount.
        Random::seed(3);
        // The holder is a child of the camera, so the items travel with the view. Parallax shows
        // only as a change of their local positions, which is what these tests read.
        loadObjects(
            {{"name", "Cam"},
             {"components",
              {{{"type", "Camera"}, {"orthographicSize", 15}},
               {{"type", "CameraParallax"},
                {"cam", "Cam"},
                {"itemsHolder", "Cam/Holder"},
                {"items", {item("Cloud", 0.05f, {4, 2}), item("Hill", 0.02f, {10, 5})}}}}},
             {"children",
              {{{"name", "Holder"},
                {"children", {{{"name", "Cloud"}, {"scale", {1.5, 1.5}}}, {{"name", "Hill"}}}}}}}});
    }
    CameraParallax& parallax() { return component<CameraParallax>("Cam"); }
    Camera& cam() { return component<Camera>("Cam"); }
    Transform& cloud() { return find("Cam/Holder/Cloud").transform(); }
    // Adds to x and y only and keeps the camera's depth. The background reacts in the next frame,
    // not during this call.
    void moveCamera(Vec2 by) {
        Transform& t = find("Cam").transform();
        t.setPosition(t.position() + Vec3(by));
    }
};

TEST_F(ParallaxTest, CreationDoublesItemsAndScattersThemAroundTheView) {
    CameraParallax& p = parallax();
    EXPECT_FLOAT_EQ(p.defaultCamOrthSize, 15);
    EXPECT_FLOAT_EQ(p.camSizeFactor, 1);
    EXPECT_FLOAT_EQ(p.minLocalCorner.x, -15 * kAspect);
    EXPECT_FLOAT_EQ(p.maxLocalCorner.y, 15);
    // The authored scale of 1.5 is doubled, and the box is doubled with it from 4 by 2 to 8 by 4,
    // so the box still fits the picture.
    EXPECT_FLOAT_EQ(cloud().localScale().x, 3);
    EXPECT_EQ(p.items[0].clampBoxBounds, (Vec2{8, 4}));
    EXPECT_EQ(p.items[0].clampBoxStartBounds, (Vec2{8, 4}));
    for (int i = 0; i < 2; ++i) {
        Vec3 at = p.items[i].root->transform().localPosition();
        // The start box widens the scatter beyond the view. For the cloud, x may lie up to 15 *
        // 16/9 + 8, about 34.7, from the centre, and y up to 0.5 * (15 + 4) = 9.5.
        Vec2 box = p.items[i].clampBoxStartBounds;
        EXPECT_GE(at.x, p.minLocalCorner.x - box.x);
        EXPECT_LE(at.x, p.maxLocalCorner.x + box.x);
        EXPECT_LE(std::abs(at.y), 0.5f * (15 + box.y)) << "half the vertical range";
    }
}

TEST_F(ParallaxTest, ItemsDriftAgainstTheCameraAtTheirOwnRates) {
    runFrames(1);
    Vec3 before = cloud().localPosition();
    Vec3 hill = find("Cam/Holder/Hill").transform().localPosition();
    runFrames(1); // no motion: only the depth changes
    EXPECT_EQ(cloud().localPosition(), Vec3(before.x, before.y, 100));
    moveCamera({1, 0.5f});
    runFrames(1);
    // The drift is the camera's step times 10 times the item's factor, against the camera: 1 * 10
    // * 0.05 = 0.5 for the cloud and 1 * 10 * 0.02 = 0.2 for the hill. The smaller factor makes
    // the hill seem further away.
    EXPECT_NEAR(cloud().localPosition().x, before.x - 1 * 10 * 0.05f, 1e-4f);
    EXPECT_NEAR(cloud().localPosition().y, before.y - 0.5f * 10 * 0.05f, 1e-4f);
    EXPECT_NEAR(find("Cam/Holder/Hill").transform().localPosition().x, hill.x - 0.2f, 1e-4f);
    EXPECT_EQ(parallax().motion, Vec3(-1, -0.5f, 0));
}

TEST_F(ParallaxTest, ZoomScalesTheHolderAndBoxesButNotTheViewRectangle) {
    runFrames(1);
    Vec3 lo = parallax().minLocalCorner, hi = parallax().maxLocalCorner;
    // Going from 15 to 30 doubles the zoom factor. The holder grows by it, so the items keep their
    // size on the screen, and the boxes grow from their start size.
    cam().orthographicSize = 30;
    runFrames(1);
    EXPECT_FLOAT_EQ(parallax().camSizeFactor, 2);
    EXPECT_EQ(find("Cam/Holder").transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(parallax().items[0].clampBoxBounds, (Vec2{16, 8}));
    EXPECT_EQ(parallax().items[1].clampBoxBounds, (Vec2{40, 20}));
    // The rectangle is measured in the holder's own scaled units: the view is twice as large, but
    // so is each unit, so the corners must not move.
    EXPECT_EQ(parallax().minLocalCorner, lo);
    EXPECT_EQ(parallax().maxLocalCorner, hi);
}

TEST(ParallaxWrap, AnItemPastAQuarterBoxBeyondAnEdgeReappearsBeyondTheOther) {
    Vec3 lo(-10, -5, 0), hi(10, 5, 0);
    Vec2 box{8, 4}; // a quarter box is 2 across and 1 up
    struct Case {
        Vec3 p, motion, expected;
        const char* what;
    };
    // With the edge at 10 and a quarter box of 2, the limit is 12: an item at 12.5 reappears at
    // -12, while one at 11.5 stays. Only the edge the item drifts towards is tested, so one that
    // has just been put beyond the other side can come in without being sent straight back.
    const Case cases[] = {
        {{12.5f, 0, 0}, {1, 0, 0}, {-12, 0, 0}, "drifting right, past the right edge"},
        {{11.5f, 0, 0}, {1, 0, 0}, {11.5f, 0, 0}, "not yet a quarter box beyond"},
        {{-12.5f, 0, 0}, {-1, 0, 0}, {12, 0, 0}, "drifting left, past the left edge"},
        {{12.5f, 0, 0}, {-1, 0, 0}, {12.5f, 0, 0}, "drifting left, already beyond the right"},
        {{12.5f, 0, 0}, {0, 1, 0}, {12.5f, 0, 0}, "no horizontal motion: no horizontal test"},
        {{0, 6.5f, 0}, {0, 1, 0}, {0, -6, 0}, "drifting up, past the top"},
        {{0, -6.5f, 0}, {0, -1, 0}, {0, 6, 0}, "drifting down, past the bottom"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraParallax::wrapped(c.p, c.motion, box, lo, hi), c.expected) << c.what;
}

TEST(ParallaxView, RectangleFollowsViewSizeAndAspectOverZoom) {
    Vec3 lo, hi;
    CameraParallax::viewRectangle(15, 2, 1, lo, hi);
    EXPECT_EQ(lo, Vec3(-30, -15, 0));
    EXPECT_EQ(hi, Vec3(30, 15, 0));
    // The half height is 30 / 2 = 15 and the half width 15 * 2 = 30, the same as without zoom.
    CameraParallax::viewRectangle(30, 2, 2, lo, hi);
    EXPECT_EQ(hi, Vec3(30, 15, 0)) << "the factor follows the size";
}

class ScatterTest : public UiFixture {
  protected:
    void SetUp() override {
        // The template has to exist as a resource before a scatter object names it in `pref`. It
        // is not an object in the scene itself, so it does not add to the count of rocks.
        writeResource("BG/Rock",
                      {{"name", "Rock"}, {"components", {{{"type", "SpriteRenderer"}}}}});
        Random::seed(11);
    }
    // The rectangle includes its minimum and excludes its maximum, so (0, 1) holds one grid column
    // and (5, 5) none. Two scatter objects in one test need different names, as the component is
    // looked up by name.
    AutoInstantBG& scatter(int minx, int maxx, int miny, int maxy, const char* name = "Scatter") {
        loadObjects({{"name", name},
                     {"components",
                      {{{"type", "AutoInstantBG"},
                        {"pref", "BG/Rock"},
                        {"Minx", minx},
                        {"Maxx", maxx},
                        {"Miny", miny},
                        {"Maxy", maxy}}}}});
        return component<AutoInstantBG>(name);
    }
    // Collects the object of each SpriteRenderer in the engine, whichever scatter made it. Copies
    // from an earlier step must be destroyed before a new count means anything.
    std::vector<GameObject*> rocks() {
        std::vector<GameObject*> out;
        for (SpriteRenderer* s : engine().findObjectsOfType<SpriteRenderer>())
            out.push_back(&s->gameObject());
        return out;
    }
};

TEST_F(ScatterTest, FourGridPointsInTenGetAGreyCopyNearThem) {
    AutoInstantBG& bg = scatter(0, 1, 0, 1); // exactly one grid point, at (0, 0)
    constexpr int kTrials = 2000;
    // With a single grid point, each onStart makes at most one copy, so the number of copies over
    // the number of calls estimates the chance directly. Over 2000 calls the standard deviation is
    // about 0.011, which puts the tolerance of 0.035 at roughly three of them.
    for (int i = 0; i < kTrials; ++i)
        bg.onStart();
    auto made = rocks();
    EXPECT_NEAR(static_cast<double>(made.size()) / kTrials, 0.4, 0.035);
    for (GameObject* r : made) {
        Vec3 p = r->transform().position();
        // A copy is moved from its grid point by 0 to 9 whole units on each axis. As the point is
        // (0, 0), the position is the shift itself.
        EXPECT_TRUE(p.x >= 0 && p.x <= 9 && p.y >= 0 && p.y <= 9 && p.z == 0);
        EXPECT_EQ(p.x, std::floor(p.x)) << "whole-number positions";
        Vec3 s = r->transform().localScale();
        EXPECT_TRUE(s.x == s.y && s.x >= 0.25f && s.x <= 5 && s.z == 1);
        Color c = r->getComponent<SpriteRenderer>()->color;
        EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r >= 0.5f && c.r <= 0.75f);
    }
}

TEST_F(ScatterTest, StepsOfTenToFourteenCoverTheRectangleAndAnEmptyOneMakesNothing) {
    scatter(0, 200, 0, 200);
    runFrames(1);
    size_t n = rocks().size();
    // 15 to 20 columns and rows: 225 to 400 grid points, four in ten of them.
    EXPECT_GT(n, 60u);
    // Four in ten of 225 to 400 points are 90 to 160 copies on average. The limits of 60 and 200
    // leave room for chance on both sides.
    EXPECT_LT(n, 200u);
    for (GameObject* r : rocks()) {
        // The last grid point lies below 200 and the shift adds at most 9, so copies may stand
        // outside the rectangle but never at 209 or beyond.
        EXPECT_LT(r->transform().position().x, 209);
        EXPECT_LT(r->transform().position().y, 209);
    }
    for (GameObject* r : rocks())
        engine().destroy(*r);
    runFrames(1);
    // The rows span 100 units, but there is no column, so no grid point exists. One empty axis is
    // enough to make nothing.
    AutoInstantBG& empty = scatter(5, 5, 0, 100, "Empty");
    empty.onStart();
    runFrames(1);
    EXPECT_TRUE(rocks().empty());
}

} // namespace
} // namespace wr::test
