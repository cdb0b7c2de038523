#pragma once
// Vector sprites: a JSON asset under resources/sprites/ lists filled shapes in its own units.
//
//   { "pixelsPerUnit": 100,            // sprite units per world unit (default 100)
//     "pivot": [0, 0],                 // sprite point placed at the object's position
//     "shapes": [
//       {"type": "polygon", "points": [[x, y], ...], "color": "#RRGGBB"},
//       {"type": "circle", "center": [x, y], "radius": r, "color": "#RRGGBBAA"},
//       {"type": "capsule", "a": [x, y], "b": [x, y], "radius": r, "color": [r, g, b, a]},
//       {"type": "line", "points": [[x, y], ...], "width": w, "closed": false, "color": ...}
//     ] }
//
// Polygons may be concave (not self-intersecting). Polygons, circles and capsules take an
// optional "stroke": {"width": w, "color": c} outline. Shapes draw in list order.
#include "platform/runtime/Math.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace wr {

/// A sprite tessellated once: triangles in world units around the pivot, with colours.
struct Sprite {
    std::string path;
    std::vector<Vec2> positions; ///< 3 per triangle, world units relative to the pivot
    std::vector<Color> colors;   ///< one per position
    /// The same art with fewer segments on round shapes, for sprites drawn small.
    std::vector<Vec2> coarsePositions;
    std::vector<Color> coarseColors;
    Vec2 boundsMin, boundsMax; ///< world units relative to the pivot
    /// Largest distance of a vertex from the pivot (for culling).
    float radius() const;

  private:
    mutable float radius_ = -1;
};

class SpriteLibrary {
  public:
    /// The sprite "resources/sprites/<path>.json", loaded once per process and cached. Null
    /// when it is missing or malformed; the error is logged once, naming the file and field.
    static const Sprite* get(const std::string& path);
    /// Builds a sprite from a parsed document; null with `error` = "file: field: what".
    static std::unique_ptr<Sprite> parse(const nlohmann::json& doc, const std::string& file,
                                         std::string& error);
    /// Forgets every cached sprite (tests that rewrite files).
    static void clear();
};

} // namespace wr
