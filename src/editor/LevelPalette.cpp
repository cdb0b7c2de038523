/*
 * Holds the fixed tables a custom level is built from: piece kinds with their templates, sizes,
 * limits and settings, plus the names of themes, goals and steps. Each table is a function-local
 * static, built on the first call and kept until the program ends, so the references and pointers
 * handed out stay valid. Lookups by key are linear scans for the exact text, and a miss comes back
 * as nullptr for the caller to test. The starting document of a new level is made here too.
 */
#include "editor/LevelPalette.h"

namespace wr {
namespace {

// A switch is stored as the number 0 or 1, so it fits the same range and whole-number fields as
// the other settings.
PieceSetting onOff(std::string key, std::string label, bool fallback) {
    return {std::move(key), std::move(label), 0, 1, fallback ? 1.0 : 0.0, true};
}

// Rows fill PieceKind by position: kind, label, template, width, height, smallest scale, largest
// scale, most per level, settings, variants. Ground's 8, 1, 0.25, 8, 256 thus means 8 by 1 metres,
// scaled from a quarter up to 8 times (64 by 8 metres), at most 256 pieces. The prop's variant
// range 0 to 5 must match its six templates, so adding one means changing both.
std::vector<PieceKind> makeKinds() {
    // Sizes are the templates' own at scale 1 (tools/content/scenes/level_kit.py and
    // tools/content/make_world_templates.py); the settings are the few the level scripts set.
    return {
        {"ground",
         "GROUND",
         "World/Kit/Ground",
         8,
         1,
         0.25f,
         8,
         256,
         {{"friction", "FRICTION", 0, 1, 0.8, false}},
         {}},
        {"slope",
         "SLOPE",
         "World/Kit/Slope",
         6,
         2,
         0.25f,
         6,
         128,
         {{"friction", "FRICTION", 0, 1, 0.7, false}},
         {}},
        {"bridge", "LAUNCH BRIDGE", "World/Kit/Bridge", 16, 2, 1, 1, 1, {}, {}},
        {"wall", "WALL", "World/Kit/Wall", 1, 3, 0.5f, 4, 32, {}, {}},
        {"crate", "CRATE", "World/Kit/Crate", 1, 1, 0.5f, 2, 256, {}, {}},
        {"barrier", "BARRIER", "World/Barrier", 1, 3, 1, 1, 32, {}, {}},
        {"barricade", "BARRICADE", "World/Barricade", 2, 1.2f, 0.5f, 2, 32, {}, {}},
        {"spikes", "SPIKES", "World/SpikeTrap", 3, 0.6f, 0.5f, 3, 64, {}, {}},
        {"bomb", "BOMB", "World/TNT", 1, 1, 0.5f, 2, 64, {}, {}},
        {"bomb-timed",
         "TIMED BOMB",
         "World/TNTTime",
         1,
         1,
         0.5f,
         2,
         64,
         {{"fuse", "FUSE (S)", 0.5, 10, 3, false}},
         {}},
        {"arrow-tower",
         "ARROW TOWER",
         "World/ArrowTrap",
         2,
         6,
         1,
         1,
         8,
         {{"force", "ARROW FORCE", 200, 2000, 900, false}},
         {}},
        {"enemy", "ENEMY", "World/Enemy", 0.6f, 2, 1, 1, 64, {}, {}},
        {"pool",
         "POOL",
         "World/Water/Pool",
         40,
         12,
         1,
         1,
         4,
         {{"sharks", "SHARKS", 0, 4, 2, true}, onOff("step", "ROAD-MAP STEP", true)},
         {}},
        {"prop",
         "MISSION PROP",
         "World/Props/Ring",
         2,
         2,
         0.5f,
         2,
         16,
         {{"variant", "PROP", 0, 5, 0, true}},
         {"World/Props/Ring", "World/Props/FireRing", "World/Props/TargetBoard",
          "World/Props/FootBall", "World/Props/Goal", "World/Props/BasketHoop"}},
        {"rocket",
         "ROCKET",
         "World/Rocket",
         2,
         1,
         1,
         1,
         4,
         {{"reach", "FLIGHT (M)", 5, 120, 40, false},
          {"rise", "CLIMB (M)", -30, 60, 10, false},
          {"speed", "SPEED", 2, 20, 9, false}},
         {}},
        {"flag",
         "FLAG",
         "World/Props/FinishFlag",
         1,
         3,
         1,
         1,
         8,
         {{"reach", "TRIGGER HEIGHT (M)", 2, 120, 80, false}},
         {}},
        {"special-box",
         "SPECIAL BOX",
         "World/Kit/SpecialBox",
         1.2f,
         1.2f,
         1,
         1,
         4,
         {{"score", "SCORE", 10, 500, 50, true}},
         {}},
    };
}

} // namespace

const PieceSetting* PieceKind::setting(std::string_view key) const {
    for (auto& s : settings)
        if (s.key == key) return &s;
    return nullptr;
}

const std::string& PieceKind::templateFor(double variant) const {
    if (variants.empty()) return templatePath;
    // Written as !(variant >= 0) so that NaN also takes the first template, since casting it to an
    // index would be undefined. Fractions are cut: 2.7 picks index 2, while 6 with six variants
    // falls back to index 0.
    if (!(variant >= 0) || variant >= static_cast<double>(variants.size())) return variants.front();
    return variants[static_cast<size_t>(variant)];
}

const std::vector<PieceKind>& pieceKinds() {
    static const std::vector<PieceKind> kinds = makeKinds();
    return kinds;
}

const PieceKind* findPieceKind(std::string_view kind) {
    for (auto& k : pieceKinds())
        if (k.kind == kind) return &k;
    return nullptr;
}

LevelDocument newLevelDocument() {
    LevelDocument doc;
    doc.record.name = "My level";
    // Besides the name, this bridge is all that is set; the goal and the rest keep LevelDocument's
    // defaults.
    doc.pieces.push_back({"bridge", 9, 0, 0, 1, {}});
    return doc;
}

const std::vector<std::string>& themeNames() {
    static const std::vector<std::string> names = {"meadow", "dusk",    "desert", "alpine",
                                                   "night",  "volcano", "coast",  "storm"};
    return names;
}

const std::vector<std::string>& goalKinds() {
    static const std::vector<std::string> kinds = {"distance", "enemies"};
    return kinds;
}

const std::vector<std::string>& stepKinds() {
    static const std::vector<std::string> kinds = {"distance", "enemies", "flag"};
    return kinds;
}

} // namespace wr
