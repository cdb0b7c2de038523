#include "editor/LevelPalette.h"
#include "platform/text/Tr.h"

namespace wr {
namespace {

PieceSetting onOff(std::string key, std::string label, bool fallback) {
    return {std::move(key), std::move(label), 0, 1, fallback ? 1.0 : 0.0, true};
}

std::vector<PieceKind> makeKinds() {
    // Sizes are the templates' own at scale 1 (tools/content/scenes/level_kit.py and
    // tools/content/make_world_templates.py); the settings are the few the level scripts set.
    return {
        {"ground",
         trNoop("GROUND"),
         "World/Kit/Ground",
         8,
         1,
         0.25f,
         8,
         256,
         {{"friction", trNoop("FRICTION"), 0, 1, 0.8, false}},
         {}},
        {"slope",
         trNoop("SLOPE"),
         "World/Kit/Slope",
         6,
         2,
         0.25f,
         6,
         128,
         {{"friction", trNoop("FRICTION"), 0, 1, 0.7, false}},
         {}},
        {"bridge", trNoop("LAUNCH BRIDGE"), "World/Kit/Bridge", 16, 2, 1, 1, 1, {}, {}},
        {"wall", trNoop("WALL"), "World/Kit/Wall", 1, 3, 0.5f, 4, 32, {}, {}},
        {"crate", trNoop("CRATE"), "World/Kit/Crate", 1, 1, 0.5f, 2, 256, {}, {}},
        {"barrier", trNoop("BARRIER"), "World/Barrier", 1, 3, 1, 1, 32, {}, {}},
        {"barricade", trNoop("BARRICADE"), "World/Barricade", 2, 1.2f, 0.5f, 2, 32, {}, {}},
        {"spikes", trNoop("SPIKES"), "World/SpikeTrap", 3, 0.6f, 0.5f, 3, 64, {}, {}},
        {"bomb", trNoop("BOMB"), "World/TNT", 1, 1, 0.5f, 2, 64, {}, {}},
        {"bomb-timed",
         trNoop("TIMED BOMB"),
         "World/TNTTime",
         1,
         1,
         0.5f,
         2,
         64,
         {{"fuse", trNoop("FUSE (S)"), 0.5, 10, 3, false}},
         {}},
        {"arrow-tower",
         trNoop("ARROW TOWER"),
         "World/ArrowTrap",
         2,
         6,
         1,
         1,
         8,
         {{"force", trNoop("ARROW FORCE"), 200, 2000, 900, false}},
         {}},
        {"enemy", trNoop("ENEMY"), "World/Enemy", 0.6f, 2, 1, 1, 64, {}, {}},
        {"pool",
         trNoop("POOL"),
         "World/Water/Pool",
         40,
         12,
         1,
         1,
         4,
         {{"sharks", trNoop("SHARKS"), 0, 4, 2, true},
          onOff("step", trNoop("ROAD-MAP STEP"), true)},
         {}},
        {"prop",
         trNoop("MISSION PROP"),
         "World/Props/Ring",
         2,
         2,
         0.5f,
         2,
         16,
         {{"variant", trNoop("PROP"), 0, 5, 0, true}},
         {"World/Props/Ring", "World/Props/FireRing", "World/Props/TargetBoard",
          "World/Props/FootBall", "World/Props/Goal", "World/Props/BasketHoop"}},
        {"rocket",
         trNoop("ROCKET"),
         "World/Rocket",
         2,
         1,
         1,
         1,
         4,
         {{"reach", trNoop("FLIGHT (M)"), 5, 120, 40, false},
          {"rise", trNoop("CLIMB (M)"), -30, 60, 10, false},
          {"speed", trNoop("SPEED"), 2, 20, 9, false}},
         {}},
        {"flag",
         trNoop("FLAG"),
         "World/Props/FinishFlag",
         1,
         3,
         1,
         1,
         8,
         {{"reach", trNoop("TRIGGER HEIGHT (M)"), 2, 120, 80, false}},
         {}},
        {"special-box",
         trNoop("SPECIAL BOX"),
         "World/Kit/SpecialBox",
         1.2f,
         1.2f,
         1,
         1,
         4,
         {{"score", trNoop("SCORE"), 10, 500, 50, true}},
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
    doc.record.name = tr("My level"); // the player renames it; a name, not a UI text, once saved
    doc.pieces.push_back({"bridge", 9, 0, 0, 1, {}});
    return doc;
}

// The names below are ids in level files; the editor's rows show them translated.
const std::vector<std::string>& themeNames() {
    static const std::vector<std::string> names = {
        trNoop("meadow"), trNoop("dusk"),    trNoop("desert"), trNoop("alpine"),
        trNoop("night"),  trNoop("volcano"), trNoop("coast"),  trNoop("storm")};
    return names;
}

const std::vector<std::string>& goalKinds() {
    static const std::vector<std::string> kinds = {trNoop("distance"), trNoop("enemies")};
    return kinds;
}

const std::vector<std::string>& stepKinds() {
    static const std::vector<std::string> kinds = {trNoop("distance"), trNoop("enemies"),
                                                   trNoop("flag")};
    return kinds;
}

} // namespace wr
