/*
 * Follows a sprite from its JSON description to the draw commands it ends up as. The first tests
 * hand documents straight to the parser and look at the triangles, bounds or error message that
 * come back. Those on the SpriteFiles fixture write files, start an engine, fetch sprites by name,
 * and draw them through an object's transform, tint, material and sorting layer into a DrawList.
 * The sprite library, materials, captured log and run problems are reached through static calls
 * and outlive a single test, so they are cleared before being relied on.
 */
#include "platform/render/Sprite.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/RunProblems.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

using nlohmann::json;

// Adds up half the absolute cross product of each triangle's edges, so winding makes no
// difference: (0,0), (2,0), (2,1) gives |2 * 1 - 0 * 2| / 2 = 1. An overlap raises the total and a
// gap lowers it. Writing the bound as i + 2 < size keeps an empty list from wrapping the unsigned
// arithmetic.
float triangleArea(const std::vector<Vec2>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        a += std::fabs(cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i])) * 0.5f;
    return a;
}

TEST(Geometry, ConcavePolygonsAreCoveredExactly) {
    // An L shape (area 3) in both windings, and a degenerate line (no triangles).
    std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_NEAR(triangleArea(geometry::triangulate(l)), 3.0f, 1e-5f);
    // Reversing the points turns the winding round. The area must stay 2 * 1 + 1 * 1 = 3.
    std::reverse(l.begin(), l.end());
    EXPECT_NEAR(triangleArea(geometry::triangulate(l)), 3.0f, 1e-5f);
    EXPECT_TRUE(geometry::triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(SpriteParse, ShapesBecomeTrianglesAroundThePivot) {
    json doc = json::parse(R"({
        "pixelsPerUnit": 10, "pivot": [10, 0],
        "shapes": [
          {"type": "polygon", "points": [[0,0],[20,0],[20,10],[0,10]], "color": "#FF0000",
           "stroke": {"width": 2, "color": "#000000"}},
          {"type": "circle", "center": [10, 5], "radius": 2, "color": [0, 1, 0, 0.5]},
          {"type": "capsule", "a": [0, 0], "b": [10, 0], "radius": 1, "color": "#0000FF"},
          {"type": "line", "points": [[0, 0], [5, 5], [10, 0]], "width": 1, "color": "#FFFFFF"}
        ]})");
    std::string err;
    auto s = SpriteLibrary::parse(doc, "t.json", err);
    ASSERT_TRUE(s) << err;
    // The lists run in parallel: three positions make a triangle, and each position has its own
    // colour.
    EXPECT_EQ(s->positions.size() % 3, 0u);
    EXPECT_EQ(s->positions.size(), s->colors.size());
    // The first colour is the polygon's red and not its black stroke, so the fill comes before the
    // stroke and the stroke is drawn over it.
    EXPECT_EQ(s->colors.front(), (Color{1, 0, 0, 1}));
    // The rectangle (2 x 1 units after pixelsPerUnit 10) sits left/right of the pivot.
    EXPECT_NEAR(s->boundsMin.x, -1.1f, 1e-4f); // stroke adds half its width
    // The polygon's right edge is (20 - 10) / 10 = 1, and half of the stroke's width of 2 adds 1 /
    // 10 = 0.1. No other shape reaches this far right or as high as the top below. On the left the
    // capsule's round end also reaches (0 - 1 - 10) / 10 = -1.1.
    EXPECT_NEAR(s->boundsMax.x, 1.1f, 1e-4f);
    EXPECT_NEAR(s->boundsMax.y, 1.1f, 1e-4f);
}

TEST(SpriteParse, MalformedSpritesNameTheFileAndField) {
    // Each row pairs a broken document with a part of the message it must give. The text is
    // searched for anywhere in the error, so a row may leave out the file name or the end of the
    // message.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {R"([])", "s.json: expected a JSON object"},
        {R"({"shapes": []})", "s.json: shapes: expected a non-empty list"},
        {R"({"shapes": [{"type": "star", "color": "#FFFFFF"}]})",
         "shapes[0].type: unknown shape type"},
        {R"({"shapes": [{"type": "circle", "center": [0,0], "radius": 1}]})",
         "shapes[0].color: missing"},
        {R"({"shapes": [{"type": "circle", "center": [0,0], "radius": -1, "color": "#FFFFFF"}]})",
         "shapes[0].radius: expected a number greater than 0"},
        {R"({"shapes": [{"type": "circle", "center": [0], "radius": 1, "color": "#FFFFFF"}]})",
         "shapes[0].center: expected a point"},
        {R"({"shapes": [{"type": "polygon", "points": [[0,0],[1,0]], "color": "#FFFFFF"}]})",
         "shapes[0].points: expected at least 3 points"},
        {R"({"shapes": [{"type": "polygon", "points": [[0,0],[1,1],[2,2]], "color": "#FFFFFF"}]})",
         "shapes[0].points: not a simple polygon"},
        {R"({"shapes": [{"type": "line", "points": [[0,0],[1,0]], "width": 1, "color": "#zz"}]})",
         "shapes[0].color:"},
        {R"({"shapes": [{"type": "line", "points": [[0,0],[1,0]], "color": "#FFFFFF"}]})",
         "shapes[0].width: missing"},
        {R"({"pixelsPerUnit": 0, "shapes": [{"type": "circle", "center": [0,0], "radius": 1, "color": "#FFFFFF"}]})",
         "pixelsPerUnit: must be greater than 0"},
        {R"({"pixelsPerUnit": 1e-9, "shapes": [{"type": "circle", "center": [0,0], "radius": 1, "color": "#FFFFFF"}]})",
         "pixelsPerUnit: out of range (0.01 to 100000)"},
        {R"({"pixelsPerUnit": 1e6, "shapes": [{"type": "circle", "center": [0,0], "radius": 1, "color": "#FFFFFF"}]})",
         "pixelsPerUnit: out of range"},
        {R"({"shapes": [{"type": "circle", "center": [0,0], "radius": 1, "color": "#FFFFFF", "size": 3}]})",
         "shapes[0].size: unknown field"},
        {R"({"shapes": [{"type": "circle", "center": [0,0], "radius": 1, "color": "#FFFFFF",
             "stroke": {"color": "#000000"}}]})",
         "shapes[0].stroke.width: missing"},
    };
    // Every text here is valid JSON, so json::parse succeeds and the refusal comes from the sprite
    // parser.
    for (auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        std::string err;
        EXPECT_FALSE(SpriteLibrary::parse(json::parse(text), "s.json", err));
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
}

TEST(SpriteParse, SpritesBeyondTheirLimitsAreRefused) {
    // The smallest polygon allowed, so the cases below that repeat it can fail on the number of
    // shapes alone. The JSON library reads a braced list of pairs that start with strings as an
    // object, and the bare number pairs as arrays.
    json dot = {{"type", "polygon"}, {"points", {{0, 0}, {1, 0}, {0, 1}}}, {"color", "#FFFFFF"}};
    json ring = {{"type", "line"}, {"points", json::array()}, {"width", 1}, {"color", "#FFFFFF"}};
    // The points follow an arc of 4.999 radians, short of a full turn, so no two coincide and
    // their number is the only thing wrong.
    for (int i = 0; i < 5000; ++i)
        ring["points"].push_back({std::cos(i * 0.001), std::sin(i * 0.001)});
    const std::pair<json, const char*> cases[] = {
        {{{"shapes", json::array()}}, "shapes: expected a non-empty list"},
        {{{"shapes", json(10'001, dot)}}, "shapes: 10001 shapes (at most 10000)"},
        {{{"shapes", {ring}}}, "shapes[0].points: 5000 points (at most 4096)"},
    };
    for (auto& [doc, message] : cases) {
        SCOPED_TRACE(message);
        std::string err;
        EXPECT_FALSE(SpriteLibrary::parse(doc, "s.json", err));
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    // Exactly 10000 shapes still pass, which together with the 10001 refused above pins the limit
    // from both sides.
    std::string err;
    EXPECT_TRUE(SpriteLibrary::parse({{"shapes", json(10'000, dot)}}, "s.json", err)) << err;
}

// Sprites and materials from files, drawn through a transform.
class SpriteFiles : public test::EngineFixture {
  protected:
    void SetUp() override {
        dir_.write("sprites/Square.json",
                   R"({"pixelsPerUnit": 1, "shapes": [{"type": "polygon",
                  "points": [[0,0],[1,0],[1,1],[0,1]], "color": [1, 0.5, 1, 1]}]})");
        // Well-formed JSON that fails in the sprite parser: the circle has no colour, and that is
        // the problem the tests expect to see reported.
        dir_.write("sprites/Broken.json", R"({"shapes": [{"type": "circle", "radius": 1}]})");
        dir_.write("materials/Tint.json", R"({"color": [0.5, 1, 1, 1]})");
        makeEngine();
        // The library remembers failed sprites. Without this, a Broken sprite loaded by an earlier
        // test would not be reported again, and the tests counting its report would fail.
        SpriteLibrary::clear();
        Material::clearAll();
        LogCapture::clear();
    }
    // Makes a new object for each call and returns its renderer, which the object owns. The angle
    // is in degrees, and the sprite is only named here; drawing looks it up.
    SpriteRenderer& renderer(const std::string& sprite, Vec3 pos = {}, float angle = 0,
                             Vec3 scale = {1, 1, 1}) {
        GameObject& o = engine().createObject("Thing");
        o.transform().setPosition(pos);
        o.transform().setAngle(angle);
        o.transform().setLocalScale(scale);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = sprite;
        return r;
    }
    ViewInfo view_;
};

TEST_F(SpriteFiles, BrokenAndMissingSpritesAreReportedOnceAndDrawNothing) {
    EXPECT_EQ(SpriteLibrary::get("Broken"), nullptr);
    // The second request must still give null, but without logging again, as the count of 1 below
    // checks.
    EXPECT_EQ(SpriteLibrary::get("Broken"), nullptr);
    EXPECT_EQ(LogCapture::count("Broken.json: shapes[0].color: missing"), 1);
    EXPECT_EQ(SpriteLibrary::get("Nope"), nullptr);
    EXPECT_TRUE(LogCapture::contains("missing sprite \"Nope\""));
    DrawList list;
    renderer("Nope").draw(list, view_);
    // A missing sprite adds no command at all, not even one without triangles.
    EXPECT_TRUE(list.empty());
}

TEST_F(SpriteFiles, BrokenAndMissingSpritesFailTheLaunch) {
    // The problem list is shared by the whole process. It is emptied here so the counts start from
    // zero, and again at the end so these deliberate failures don't reach other tests.
    RunProblems::reset();
    EXPECT_EQ(SpriteLibrary::get("Broken"), nullptr);
    EXPECT_EQ(SpriteLibrary::get("Nope"), nullptr);
    EXPECT_EQ(SpriteLibrary::get("Broken"), nullptr);
    // Three failed requests for two names leave two entries, in the order in which the names first
    // failed.
    ASSERT_EQ(RunProblems::list().size(), 2u) << "each once";
    EXPECT_NE(RunProblems::list()[0].find("Broken.json: shapes[0].color: missing"),
              std::string::npos);
    EXPECT_NE(RunProblems::list()[1].find("missing sprite \"Nope\""), std::string::npos);
    // A sprite that loads properly adds nothing to the list.
    EXPECT_NE(SpriteLibrary::get("Square"), nullptr);
    EXPECT_EQ(RunProblems::list().size(), 2u);
    RunProblems::reset();
}

TEST_F(SpriteFiles, DrawsThroughPositionAngleScaleAndFlip) {
    struct Case {
        Vec3 pos;
        float angle;
        Vec3 scale;
        bool flipX;
        Vec2 corner; // where the sprite's local (1, 0) lands
    };
    // The corner (1, 0) is scaled and flipped first, then turned, then moved. In the first case it
    // becomes (1 + 2, 0 + 3) = (3, 3). In the last one the flip makes it (-1, 0), and the position
    // brings it to (0, 0).
    const std::vector<Case> cases = {
        {{2, 3}, 0, {1, 1, 1}, false, {3, 3}},
        {{0, 0}, 90, {1, 1, 1}, false, {0, 1}},
        {{0, 0}, 0, {2, 3, 1}, false, {2, 0}},
        {{1, 0}, 0, {1, 1, 1}, true, {0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.angle);
        auto& r = renderer("Square", c.pos, c.angle, c.scale);
        r.flipX = c.flipX;
        DrawList list;
        r.draw(list, view_);
        ASSERT_EQ(list.commands().size(), 1u);
        bool found = false;
        // Looks through all the vertices, so the test doesn't depend on how the square was cut
        // into triangles or which corner comes first.
        for (auto& v : list.commands()[0].triangles)
            found = found || distance(v.position, c.corner) < 1e-4f;
        EXPECT_TRUE(found);
        // Has to come last in the loop, since r is a component of the object destroyed here.
        engine().destroyImmediate(r.gameObject());
    }
}

TEST_F(SpriteFiles, TintAndSharedMaterialMultiply) {
    auto& a = renderer("Square");
    auto& b = renderer("Square");
    a.color = {1, 1, 0.5f, 1};
    a.material = b.material = "Tint";
    // Draws into a fresh list each time, so a later call sees the current material colour. Using
    // at makes an empty list throw instead of reading out of bounds.
    auto colorOf = [&](SpriteRenderer& r) {
        DrawList list;
        r.draw(list, view_);
        return list.commands().at(0).triangles.at(0).color;
    };
    // Sprite, tint and material multiply per channel: (1, 0.5, 1) * (1, 1, 0.5) * (0.5, 1, 1) =
    // (0.5, 0.5, 0.5).
    EXPECT_EQ(colorOf(a), (Color{0.5f, 0.5f, 0.5f, 1}));
    a.sharedMaterial()->color = {0, 1, 1, 1}; // one change recolours every user
    // The change was made through a, yet b shows it, since both name the same material: (1, 0.5,
    // 1) * (0, 1, 1) = (0, 0.5, 1), with b's own tint left alone.
    EXPECT_EQ(colorOf(b), (Color{0, 0.5f, 1, 1}));
}

TEST_F(SpriteFiles, SortingLayersOrderAndUnknownLayersFallBack) {
    auto& back = renderer("Square");
    back.sortingLayerName = "Background";
    auto& front = renderer("Square");
    front.sortingLayerName = "Effects";
    auto& odd = renderer("Square");
    odd.sortingLayerName = "Nowhere";
    DrawList list;
    // Drawn in an order other than the expected one, so sorted has to do the work: Effects goes in
    // first and must come out last.
    front.draw(list, view_);
    odd.draw(list, view_);
    back.draw(list, view_);
    auto sorted = list.sorted();
    EXPECT_EQ(sorted[0]->sortingLayer, SortingLayers::indexOf("Background"));
    // The renderer with the unknown layer lands in Default, between the other two, and is still
    // drawn; the bad name only leaves a message in the log.
    EXPECT_EQ(sorted[1]->sortingLayer, SortingLayers::indexOf("Default"));
    EXPECT_EQ(sorted[2]->sortingLayer, SortingLayers::indexOf("Effects"));
    EXPECT_TRUE(LogCapture::contains("unknown sorting layer \"Nowhere\""));
}

} // namespace
} // namespace wr
