/*
 * Turns a sprite's JSON document into coloured triangles and keeps the result for the whole
 * process. SpriteLibrary::get looks the file up in a cache, and on a miss parses it and hands the
 * document to a reader that walks the shape list twice, once with fine and once with coarse round
 * shapes. Both passes share the reader's scale, pivot and polygon triangles, so scale and pivot
 * must be read before the first shape is added. A bad field throws inside the reader, and parse
 * turns that into an error text and a null sprite.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Geometry.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/RunProblems.h"

#include <cmath>
#include <fstream>
#include <map>

namespace wr {
namespace {

constexpr float kDefaultPixelsPerUnit = 100;
/// Beyond these a sprite is a typing error: its world size would be absurd either way.
constexpr float kMinPixelsPerUnit = 0.01f;
constexpr float kMaxPixelsPerUnit = 100000;
/// The game's largest sprite has some 600 shapes and 400 points in one shape; far more is a
/// damaged or hostile file, whose triangles would cost every frame.
constexpr size_t kMaxShapes = 10000;
constexpr size_t kMaxPoints = 4096;
constexpr int kCircleSegments = 32;
constexpr int kCapSegments = 12;
// The coarse pair drives the second pass, whose triangles end up in coarsePositions and
// coarseColors.
constexpr int kCoarseCircleSegments = 14;
constexpr int kCoarseCapSegments = 6;

// Thrown by fail() to leave the nested shape readers at once; SpriteLibrary::parse catches it, so
// it does not escape this file.
struct ParseError {
    std::string text;
};

// Reads one document. It holds the document by reference, so the document must outlive the reader.
class ShapeReader {
  public:
    ShapeReader(const nlohmann::json& doc, std::string file) : doc_(doc), file_(std::move(file)) {}

    std::unique_ptr<Sprite> read() {
        auto fine = readWith(kCircleSegments, kCapSegments);
        // Must be set after the fine pass, which fills polygons_, and before the coarse one, which
        // takes from it.
        reuseTriangles_ = true; // polygons do not depend on the segment counts
        auto coarse = readWith(kCoarseCircleSegments, kCoarseCapSegments);
        // Only the coarse triangles and colours are kept; path, bounds and radius belong to the
        // fine sprite.
        fine->coarsePositions = std::move(coarse->positions);
        fine->coarseColors = std::move(coarse->colors);
        return fine;
    }

  private:
    std::unique_ptr<Sprite> readWith(int circleSegments, int capSegments) {
        circleSegments_ = circleSegments;
        capSegments_ = capSegments;
        if (!doc_.is_object()) fail("", "expected a JSON object");
        // Every pass starts from the same state. Resetting nextPolygon_ makes the coarse pass meet
        // the stored polygons in the order the fine pass made them.
        ppu_ = kDefaultPixelsPerUnit;
        pivot_ = {};
        nextPolygon_ = 0;
        if (doc_.contains("pixelsPerUnit")) {
            ppu_ = number(doc_["pixelsPerUnit"], "pixelsPerUnit");
            if (ppu_ <= 0) fail("pixelsPerUnit", "must be greater than 0");
            if (ppu_ < kMinPixelsPerUnit || ppu_ > kMaxPixelsPerUnit)
                fail("pixelsPerUnit", "out of range (0.01 to 100000)");
        }
        if (doc_.contains("pivot")) pivot_ = point(doc_["pivot"], "pivot");
        // Unknown keys are errors, so a misspelt optional field is reported instead of silently
        // leaving its default in force.
        for (auto& [key, _] : doc_.items())
            if (key != "pixelsPerUnit" && key != "pivot" && key != "shapes")
                fail(key, "unknown field");
        if (!doc_.contains("shapes") || !doc_["shapes"].is_array() || doc_["shapes"].empty())
            fail("shapes", "expected a non-empty list of shapes");
        const auto& shapes = doc_["shapes"];
        if (shapes.size() > kMaxShapes)
            fail("shapes", std::to_string(shapes.size()) + " shapes (at most " +
                               std::to_string(kMaxShapes) + ")");
        auto sprite = std::make_unique<Sprite>();
        // A borrowed pointer for add() and finishBounds(). The local unique_ptr stays the owner,
        // so a throw from a shape frees the half-built sprite.
        sprite_ = sprite.get();
        for (size_t i = 0; i < shapes.size(); ++i)
            shape(shapes[i], "shapes[" + std::to_string(i) + "]");
        finishBounds();
        return sprite;
    }

    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        // With a field the text reads like "a.json: shapes[2].radius: missing"; an empty field,
        // used for the document itself, leaves out the middle part.
        throw ParseError{file_ + ": " + (field.empty() ? "" : field + ": ") + what};
    }
    float number(const nlohmann::json& j, const std::string& field) const {
        float f = 0;
        if (auto e = readFloat(j, f); !e.empty()) fail(field, e);
        return f;
    }
    Vec2 point(const nlohmann::json& j, const std::string& field) const {
        Vec2 p;
        // readVec writes through &p.x, which relies on y following x directly in Vec2.
        if (auto e = readVec(j, &p.x, 2, 2); !e.empty())
            fail(field, "expected a point [x, y]: " + e);
        return p;
    }
    const nlohmann::json& need(const nlohmann::json& s, const char* key,
                               const std::string& at) const {
        // The check has to come first: operator[] on a const JSON object is undefined for a key
        // that is not there.
        if (!s.contains(key)) fail(at + "." + key, "missing");
        return s[key];
    }
    float positive(const nlohmann::json& s, const char* key, const std::string& at) const {
        float v = number(need(s, key, at), at + "." + key);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // numbers.
        if (!(v > 0)) fail(at + "." + key, "expected a number greater than 0");
        return v;
    }
    Color color(const nlohmann::json& s, const std::string& at) const {
        Color c;
        if (auto e = readColor(need(s, "color", at), c); !e.empty()) fail(at + ".color", e);
        return c;
    }
    std::vector<Vec2> points(const nlohmann::json& s, const std::string& at,
                             size_t minCount) const {
        const auto& list = need(s, "points", at);
        if (!list.is_array() || list.size() < minCount)
            fail(at + ".points", "expected at least " + std::to_string(minCount) + " points");
        if (list.size() > kMaxPoints)
            fail(at + ".points", std::to_string(list.size()) + " points (at most " +
                                     std::to_string(kMaxPoints) + ")");
        std::vector<Vec2> out;
        for (size_t i = 0; i < list.size(); ++i)
            out.push_back(point(list[i], at + ".points[" + std::to_string(i) + "]"));
        return out;
    }
    void checkKeys(const nlohmann::json& s, const std::string& at,
                   std::initializer_list<const char*> allowed) const {
        for (auto& [key, _] : s.items()) {
            // These two keys pass for every caller, so the lists given by shape() and
            // strokeWidth() hold only the extra ones.
            bool ok = key == "type" || key == "color";
            for (auto* a : allowed)
                ok = ok || key == a;
            if (!ok) fail(at + "." + key, "unknown field");
        }
    }

    void shape(const nlohmann::json& s, const std::string& at) {
        if (!s.is_object()) fail(at, "expected a shape object");
        if (!s.contains("type") || !s["type"].is_string()) fail(at + ".type", "missing");
        std::string type = s["type"].get<std::string>();
        // Read before the type is examined, so every shape needs a colour and a missing one is
        // reported ahead of an unknown type.
        Color c = color(s, at);
        std::vector<Vec2> outline;
        if (type == "polygon") {
            checkKeys(s, at, {"points", "stroke"});
            outline = points(s, at, 3);
            add(polygonTriangles(outline, at), c);
        } else if (type == "circle") {
            checkKeys(s, at, {"center", "radius", "stroke"});
            Vec2 centre = point(need(s, "center", at), at + ".center");
            float r = positive(s, "radius", at);
            // A translucent fill can't take this path, since the stroke-coloured disc would show
            // through it; it goes on to the outline stroke at the end.
            if (s.contains("stroke") && c.a >= 1) {
                // An opaque disc with an outline: a stroke-coloured disc under a smaller fill
                // looks the same and needs far fewer triangles than a ring.
                float w = strokeWidth(s["stroke"], at + ".stroke");
                Color sc = color(s["stroke"], at + ".stroke");
                // The larger disc is added first because later triangles draw on top. Radius 10
                // with stroke width 4 gives a stroke disc of radius 12 under a fill of radius 8,
                // leaving a band from 8 to 12. A stroke wider than the diameter clamps the fill
                // radius to 0.
                add(geometry::fanTriangles(
                        geometry::circlePoints(centre, r + w * 0.5f, circleSegments_), centre),
                    sc);
                add(geometry::fanTriangles(geometry::circlePoints(centre,
                                                                  std::max(r - w * 0.5f, 0.0f),
                                                                  circleSegments_),
                                           centre),
                    c);
                return;
            }
            outline = geometry::circlePoints(centre, r, circleSegments_);
            add(geometry::fanTriangles(outline, centre), c);
        } else if (type == "capsule") {
            checkKeys(s, at, {"a", "b", "radius", "stroke"});
            Vec2 a = point(need(s, "a", at), at + ".a"), b = point(need(s, "b", at), at + ".b");
            outline = geometry::capsulePoints(a, b, positive(s, "radius", at), capSegments_);
            // A capsule is convex, so a fan from the midpoint of its axis covers it without
            // overlaps.
            add(geometry::fanTriangles(outline, (a + b) * 0.5f), c);
        } else if (type == "line") {
            checkKeys(s, at, {"points", "width", "closed"});
            bool closed = false;
            if (s.contains("closed")) {
                if (!s["closed"].is_boolean()) fail(at + ".closed", "expected true or false");
                closed = s["closed"].get<bool>();
            }
            add(geometry::strokeTriangles(points(s, at, 2), positive(s, "width", at), closed), c);
            // A line is itself a stroke, so it skips the outline step; checkKeys has already
            // refused a "stroke" key on it.
            return;
        } else {
            fail(at + ".type",
                 "unknown shape type \"" + type + "\" (known: polygon, circle, capsule, line)");
        }
        // Added after the fill so that the outline draws over it.
        if (s.contains("stroke")) stroke(s["stroke"], at + ".stroke", outline);
    }

    /// The polygon's triangles: made on the first pass, taken again on the coarse one.
    const std::vector<Vec2>& polygonTriangles(const std::vector<Vec2>& outline,
                                              const std::string& at) {
        // The returned reference points into polygons_ and may dangle after the next push_back, so
        // callers use it up at once, as shape() does by passing it straight to add().
        if (reuseTriangles_ && nextPolygon_ < polygons_.size()) return polygons_[nextPolygon_++];
        auto tris = geometry::triangulate(outline);
        if (tris.empty()) fail(at + ".points", "not a simple polygon with an area");
        polygons_.push_back(std::move(tris));
        ++nextPolygon_;
        return polygons_.back();
    }

    float strokeWidth(const nlohmann::json& s, const std::string& at) const {
        if (!s.is_object()) fail(at, "expected {\"width\": w, \"color\": c}");
        checkKeys(s, at, {"width"});
        return positive(s, "width", at);
    }
    void stroke(const nlohmann::json& s, const std::string& at, const std::vector<Vec2>& outline) {
        float w = strokeWidth(s, at);
        add(geometry::strokeTriangles(outline, w, true), color(s, at));
    }

    // Converts from sprite units to world units around the pivot: with pivot [50, 0] and 100 units
    // per world unit, point [150, 100] becomes (1, 1). One colour is pushed per position, which
    // keeps the two lists the same length.
    void add(const std::vector<Vec2>& tris, Color c) {
        for (Vec2 p : tris) {
            sprite_->positions.push_back((p - pivot_) / ppu_);
            sprite_->colors.push_back(c);
        }
    }

    void finishBounds() {
        // Without vertices there is no first point to start from, and the bounds stay as they
        // were.
        if (sprite_->positions.empty()) return;
        Vec2 lo = sprite_->positions[0], hi = lo;
        for (Vec2 p : sprite_->positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        sprite_->boundsMin = lo;
        sprite_->boundsMax = hi;
    }

    const nlohmann::json& doc_;
    std::string file_;
    float ppu_ = kDefaultPixelsPerUnit;
    int circleSegments_ = kCircleSegments;
    int capSegments_ = kCapSegments;
    Vec2 pivot_;
    Sprite* sprite_ = nullptr;
    std::vector<std::vector<Vec2>> polygons_; ///< triangles of each polygon, in file order
    size_t nextPolygon_ = 0;
    bool reuseTriangles_ = false;
};

struct CacheEntry {
    std::unique_ptr<Sprite> sprite; // null: failed (the error was logged once)
};

// A less<> map keyed by the full file path, so the same sprite name under another resource root
// gets its own entry.
std::map<std::string, CacheEntry, std::less<>>& cache() {
    static std::map<std::string, CacheEntry, std::less<>> c;
    return c;
}

std::filesystem::path spritesRoot() {
    // Without a running engine, a default Resources supplies the root.
    Engine* e = Engine::currentIfAny();
    return (e ? e->resources().root() : Resources().root()) / "sprites";
}

} // namespace

float Sprite::radius() const {
    // A negative radius_ means not yet computed. The first call stores the result, so positions
    // must not change after it; a sprite without vertices stores 0.
    if (radius_ < 0) {
        float r = 0;
        for (Vec2 p : positions)
            r = std::max(r, p.length());
        radius_ = r;
    }
    return radius_;
}

// Leaves `error` untouched on success, and catches only ParseError, so other exceptions pass
// through to the caller.
std::unique_ptr<Sprite> SpriteLibrary::parse(const nlohmann::json& doc, const std::string& file,
                                             std::string& error) {
    try {
        return ShapeReader(doc, file).read();
    } catch (const ParseError& e) {
        error = e.text;
        return nullptr;
    }
}

const Sprite* SpriteLibrary::get(const std::string& path) {
    if (path.empty()) return nullptr;
    auto file = spritesRoot() / (path + ".json");
    std::string key = file.string();
    // A found entry may hold null: that sprite failed before, and returning here keeps its error
    // from being logged again.
    if (auto it = cache().find(key); it != cache().end()) return it->second.sprite.get();
    // The entry is made before loading so that a failure is remembered too. Map nodes do not move,
    // so the reference stays good while the sprite is parsed.
    CacheEntry& entry = cache()[key];
    std::string error;
    // Tested before the stream in the next branch is constructed, so a path containing ".." is
    // never opened.
    if (path.find("..") != std::string::npos) {
        error = "sprite \"" + path + "\": invalid sprite path";
    } else if (std::ifstream in(file); !in) {
        error = "missing sprite \"" + path + "\" (" + key + ")";
    } else if (auto doc = Resources::parseJson(in, error); doc.is_discarded()) {
        error = key + ": not valid JSON: " + error;
    } else {
        entry.sprite = parse(doc, key, error);
        if (entry.sprite) entry.sprite->path = path;
    }
    if (!entry.sprite) {
        logError(error);
        RunProblems::note(error); // broken content fails a headless check
    }
    return entry.sprite.get();
}

void SpriteLibrary::clear() {
    // Destroys the sprites, so every pointer that get() handed out is dangling afterwards.
    cache().clear();
}

} // namespace wr
