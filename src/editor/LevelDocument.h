#pragma once
// A custom level as plain data: its record (name, look, goal, road-map steps, vehicle) and the
// pieces of the game's own kit placed in it. The level file reads and writes this; the editor
// changes it; the level builder turns it into a playable scene.
#include <map>
#include <string>
#include <vector>

namespace wr {

/// One placed piece: a palette kind (see pieceKinds()) at a spot, turned and scaled.
struct LevelPiece {
    std::string kind;                       ///< a palette kind, e.g. "crate" or "bomb-timed"
    float x = 0, y = 0;                     ///< metres; the vehicle starts at (0, 0)
    float angle = 0;                        ///< degrees, counter-clockwise
    float scale = 1;                        ///< within the kind's limits
    std::map<std::string, double> settings; ///< the kind's settings; a missing one uses its default

    bool operator==(const LevelPiece&) const = default;
};

/// One road-map step: its kind (see stepKinds()) and the number it asks for (metres, enemies;
/// unused by kinds that count pieces, such as "flag").
struct LevelStep {
    std::string kind;
    double target = 0;

    bool operator==(const LevelStep&) const = default;
};

/// What a level is besides its pieces.
struct LevelRecord {
    std::string name;                  ///< shown in the map selection
    std::string theme = "meadow";      ///< a backdrop theme (see themeNames())
    std::string goalKind = "distance"; ///< see goalKinds()
    double goalTarget = 100;           ///< metres for "distance", a count for the others
    std::vector<LevelStep> steps;      ///< up to kMaxSteps road-map steps
    std::string vehicle = "any";       ///< a vehicle's name, or "any" for the equipped one

    static constexpr size_t kMaxSteps = 3;

    bool operator==(const LevelRecord&) const = default;
};

struct LevelDocument {
    LevelRecord record;
    std::vector<LevelPiece> pieces;

    bool operator==(const LevelDocument&) const = default;
};

} // namespace wr
