/*
 * Turns a level document into scene JSON and registers it with the engine's resources under a name
 * made from the file's hash. Both entry points, one for a file and one for a document in memory,
 * validate first and then meet in provideScene, which checks the vehicle, calls buildLevelScene
 * and provides the result. The build copies the shell's objects, swapping some by name, then
 * appends the level info, the pieces and the helper objects they need. Failures travel as an empty
 * name or false, with the reason in error.
 */
#include "editor/LevelScene.h"

#include "core/SceneNames.h"
#include "economy/CarsInfoObjectsAble.h"
#include "economy/Catalogue.h"
#include "editor/LevelFile.h"
#include "editor/LevelPalette.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Resources.h"
#include "platform/text/Tr.h"
#include "replay/ContentVersion.h"

#include <cmath>
#include <cstdio>

namespace wr {
namespace {

// A one-element brace list is a copy of that element with some compilers and a list of it
// with others: one-element lists here are always spelled Json::array({...}).
using Json = nlohmann::json;

constexpr const char* kShellScene = "scenes/CustomLevel";
constexpr const char* kBackdrops = "World/Kit/Backdrops";
/// A road-map target no run reaches: the steps a level does not ask for.
constexpr double kNeverReached = 1e5;
// The same filler for enemy counts, far above the 64 enemies the palette lets a level hold.
constexpr double kNeverCounted = 10000;
/// How far below its surface a pool's sharks roam (the pool template is 12 deep).
constexpr double kPoolDepth = 12;
// Half the pool's palette width of 40 metres; the shark positions and bounds below are measured
// from it, so the two must change together.
constexpr double kPoolHalfWidth = 20;
const Json kRider = {"Player", "PlayerOutCar"};

// %g drops trailing zeros, so 150.0 reads "150" and 12.5 stays "12.5" in the goal's text.
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The piece's own value wins, then the palette's fallback, then 0 for a key the kind does not
// have. The last case is normal: pieceObject asks for "variant" on kinds without variants, where
// templateFor ignores the number.
double setting(const LevelPiece& p, const PieceKind& kind, const char* key) {
    auto it = p.settings.find(key);
    if (it != p.settings.end()) return it->second;
    const PieceSetting* s = kind.setting(key);
    return s ? s->fallback : 0;
}

Json comp(const char* type, Json fields = Json::object()) {
    fields["type"] = type;
    return fields;
}

/// The components a piece's settings put over its template's, and the objects it brings along
/// (a rocket's way points, a pool's sharks).
void applySettings(const LevelPiece& p, const PieceKind& kind, const std::string& name,
                   Json& object, Json& extras) {
    auto value = [&](const char* key) { return setting(p, kind, key); };
    // A reference, so each push below lands directly in the piece's object.
    Json& comps = object["components"];
    if (p.kind == "ground")
        comps.push_back(comp("BoxCollider2D", {{"friction", value("friction")}}));
    if (p.kind == "slope")
        comps.push_back(comp("PolygonCollider2D", {{"friction", value("friction")}}));
    if (p.kind == "bomb-timed")
        comps.push_back(comp("TNTTimeScript", {{"TimePower", value("fuse")}}));
    if (p.kind == "arrow-tower")
        comps.push_back(comp("ArrowController", {{"Force", value("force")}}));
    if (p.kind == "special-box")
        comps.push_back(comp("WoodBoxSpecial", {{"Score", std::lround(value("score"))}}));
    if (p.kind == "flag") {
        // The offset keeps the trigger's foot 2 metres below the flag's spot whatever its height:
        // a reach of 80 gives offset 38, so the box spans -2 to 78.
        double reach = value("reach");
        comps.push_back(
            comp("BoxCollider2D",
                 {{"size", {2, reach}}, {"offset", {0, reach / 2 - 2}}, {"isTrigger", true}}));
    }
    if (p.kind == "rocket") {
        double reach = value("reach"), rise = value("rise");
        // The rocket finds its way points by name, so the names in this list must equal those of
        // the extra objects; the piece number in them keeps two rockets apart. The points lie
        // halfway and at the end: a rocket at (100, 0) with reach 40 and rise 10 gets (120, 5) and
        // (140, 10). The piece's angle plays no part.
        Json list = Json::array();
        const double along[] = {0.5, 1.0};
        for (int i = 0; i < 2; ++i) {
            std::string way = name + " Way " + std::to_string(i + 1);
            extras.push_back(
                {{"name", way}, {"position", {p.x + reach * along[i], p.y + rise * along[i]}}});
            list.push_back(way);
        }
        comps.push_back(comp("WayPoints", {{"speed", value("speed")}, {"wayPointList", list}}));
    }
    if (p.kind == "pool") {
        if (value("step") >= 1) comps.push_back(comp("FlagMision21", {{"layer", kRider}}));
        long sharks = std::lround(value("sharks"));
        Json group = Json::array();
        for (long i = 0; i < sharks; ++i) {
            // Spreads the sharks evenly from 12 metres left of the pool's centre to 12 right: four
            // stand at -12, -4, 4 and 12. The max keeps the divisor at 1 for a lone shark, which
            // then stands at -12 instead of dividing by zero.
            double x = p.x - kPoolHalfWidth + 8 +
                       static_cast<double>(i) * (2 * kPoolHalfWidth - 16) /
                           static_cast<double>(std::max(sharks - 1, 1L));
            // Odd and even sharks start 4 and 7 metres below the surface in turn, and their
            // sideways bounds end 2 metres inside the pool's edges.
            group.push_back({{"template", "World/Water/Shark"},
                             {"name", "Shark " + std::to_string(i + 1)},
                             {"position", {x, p.y - 4 - 3 * static_cast<double>(i % 2)}},
                             {"components", Json::array({comp("SharkMovement",
                                                              {{"MinX", p.x - kPoolHalfWidth + 2},
                                                               {"MaxX", p.x + kPoolHalfWidth - 2},
                                                               {"MinY", p.y - kPoolDepth - 2},
                                                               {"MaxY", p.y - 0.5}})})}});
        }
        // The holder sits at the origin because the sharks' positions are already worked out in
        // level coordinates. With no sharks, neither holder nor controller is added.
        if (!group.empty())
            extras.push_back({{"name", name + " Sharks"},
                              {"position", {0, 0}},
                              {"components", Json::array({comp("SharkController")})},
                              {"children", group}});
    }
}

// Builds the scene object of one piece; objects that must stand beside it go to extras. The name
// counts from 1, so the crate at index 2 is "CRATE 3", and since the index differs for each piece,
// the names of helper objects derived from it differ too.
Json pieceObject(const LevelPiece& p, const PieceKind& kind, size_t index, Json& extras) {
    std::string name = kind.label + " " + std::to_string(index + 1);
    Json o = {{"template", kind.templateFor(setting(p, kind, "variant"))},
              {"name", name},
              {"position", {p.x, p.y}},
              {"components", Json::array()}};
    // Rotation and scale are written only when they differ from 0 and 1, so an unturned, unscaled
    // piece carries neither key.
    if (p.angle != 0) o["rotation"] = p.angle;
    if (p.scale != 1) o["scale"] = {p.scale, p.scale};
    applySettings(p, kind, name, o, extras);
    // The mark's index counts from 0, unlike the name, and so matches the piece's place in
    // doc.pieces.
    o["components"].push_back(
        comp("LevelPieceMark", {{"kind", p.kind}, {"index", static_cast<long>(index)}}));
    return o;
}

/// The targets of the steps of `kind`, in order, padded to three with `never`.
Json stepTargets(const LevelRecord& r, const char* kind, double never) {
    // Steps of 50 and 120 metres become 50, 120, 100000. missionsObject reads entries 0 to 2, so
    // the padding makes sure each holds a number.
    Json t = Json::array();
    for (auto& s : r.steps)
        if (s.kind == kind) t.push_back(s.target);
    while (t.size() < 3)
        t.push_back(never);
    return t;
}

bool hasStep(const LevelRecord& r, const char* kind) {
    for (auto& s : r.steps)
        if (s.kind == kind) return true;
    return false;
}

/// The goal manager's object: the record's goal, paying nothing itself.
Json goalObject(const LevelRecord& r) {
    Json goal = {{"goalName", r.goalKind}, {"goalReward", 0}};
    Json c;
    if (r.goalKind == "distance") {
        goal["goalDisplayName"] = tr("Fly {1} m", {numberText(r.goalTarget)});
        c = comp("Level0GoalManager", {{"goal", goal},
                                       {"targetDistance", r.goalTarget},
                                       {"Coin1Val", 0},
                                       {"Coin2Val", 0},
                                       {"Coin3Val", 0}});
    } else {
        goal["goalDisplayName"] = tr("Knock down {1} enemies", {numberText(r.goalTarget)});
        // The target appears here only in the displayed text; missionsObject carries enemy counts
        // into the scene as numbers.
        c = comp("Level1GoalManager", {{"goal", goal}});
    }
    return {{"name", "LevelGoalManager"}, {"components", Json::array({c})}};
}

/// The road map's steps: distances and knocked-down enemies (flags and pools mark their own).
Json missionsObject(const LevelRecord& r) {
    Json comps = Json::array({comp("AIMove")});
    if (hasStep(r, "distance")) {
        Json t = stepTargets(r, "distance", kNeverReached);
        comps.push_back(
            comp("roadMissionLV0",
                 {{"targetDistance", t[0]}, {"targetDistance1", t[1]}, {"targetDistance2", t[2]}}));
    }
    if (hasStep(r, "enemies") || r.goalKind == "enemies") {
        Json t = stepTargets(r, "enemies", kNeverCounted);
        // When enemies are the goal but no step asks for them, the goal's target stands in as the
        // first step: a target of 5 gives 5, 10000, 10000.
        if (!hasStep(r, "enemies")) t = {r.goalTarget, kNeverCounted, kNeverCounted};
        comps.push_back(
            comp("EnemyControllerMission",
                 {{"ValEnemyDie1", t[0]}, {"ValEnemyDie2", t[1]}, {"ValEnemyDie3", t[2]}}));
    }
    return {{"name", "Missions"}, {"components", comps}};
}

/// The shell's level manager riding `vehicle` (a vehicle record's id).
Json withVehicle(Json levelManager, const std::string& vehicle) {
    // Works on its own copy, taken by value, so the shell document that other levels are built
    // from keeps its vehicle.
    for (Json& c : levelManager["components"])
        if (c.value("type", "") == "LevelManager") c["levelVehicle"] = vehicle;
    return levelManager;
}

/// Empty when `vehicle` is "any" or a vehicle of the catalogue, else the fault.
std::string vehicleProblem(const std::string& vehicle) {
    if (vehicle == "any") return {};
    for (const CarsInfoObjectsAble* car : Catalogue::current().cars())
        if (car && car->id == vehicle) return {};
    return "record: vehicle: \"" + vehicle + "\" is no vehicle of this game";
}

} // namespace

std::string customLevelScene(const std::string& fileHash) {
    return scenes::kCustomLevelPrefix + fileHash;
}

bool isCustomLevelScene(std::string_view scene) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test that never scans the rest.
    return scene.rfind(scenes::kCustomLevelPrefix, 0) == 0;
}

std::string customLevelHash(std::string_view scene) {
    if (!isCustomLevelScene(scene)) return {};
    return std::string(scene.substr(std::string_view(scenes::kCustomLevelPrefix).size()));
}

// scene is assigned in the last step, so a failed build leaves the caller's value alone.
bool buildLevelScene(Resources& resources, const LevelDocument& doc, const std::string& fileHash,
                     Json& scene, std::string& error) {
    const Json* shell = resources.json(kShellScene, &error);
    // The backdrops are requested only once the shell has loaded, so a shell failure is not
    // overwritten in error by a second one.
    const Json* backdrops = shell ? resources.json(kBackdrops, &error) : nullptr;
    if (!shell || !backdrops) return false;
    // This check must come before the lookup below: on a const JSON object, operator[] with a
    // missing key is undefined behaviour rather than an error.
    if (!backdrops->contains(doc.record.theme)) {
        error = std::string(kBackdrops) + ": no camera for the theme \"" + doc.record.theme + "\"";
        return false;
    }
    Json objects = Json::array();
    // Objects keep the shell's order; those not named here, and a LevelManager when any vehicle
    // will do, are copied unchanged.
    for (const Json& o : (*shell)["objects"]) {
        std::string name = o.value("name", "");
        if (name == "Main Camera")
            objects.push_back((*backdrops)[doc.record.theme]);
        else if (name == "LevelGoalManager")
            objects.push_back(goalObject(doc.record));
        else if (name == "Missions")
            objects.push_back(missionsObject(doc.record));
        else if (name == "LevelManager" && doc.record.vehicle != "any")
            objects.push_back(withVehicle(o, doc.record.vehicle));
        else
            objects.push_back(o);
    }
    // One entry per piece in document order, so a LevelPieceMark index also finds its kind in this
    // list.
    Json kinds = Json::array();
    for (auto& p : doc.pieces)
        kinds.push_back(p.kind);
    objects.push_back(
        {{"name", "Custom Level"},
         {"components", Json::array({comp("CustomLevelInfo", {{"levelName", doc.record.name},
                                                              {"fileHash", fileHash},
                                                              {"pieceKinds", kinds}})})}});
    Json extras = Json::array();
    for (size_t i = 0; i < doc.pieces.size(); ++i) {
        const PieceKind* kind = findPieceKind(doc.pieces[i].kind);
        if (!kind) {
            error = "pieces[" + std::to_string(i) + "]: no kind \"" + doc.pieces[i].kind + "\"";
            return false;
        }
        objects.push_back(pieceObject(doc.pieces[i], *kind, i, extras));
    }
    // Helper objects follow all the pieces.
    for (auto& e : extras)
        objects.push_back(std::move(e));
    scene = {{"objects", std::move(objects)}};
    return true;
}

namespace {

/// Checks what the file cannot tell (the vehicle), builds the scene and hands it over.
std::string provideScene(Engine& engine, const LevelDocument& doc, const std::string& hash,
                         const std::string& where, std::string& error) {
    // The vehicle is tested against the running game's catalogue before any scene is built, so an
    // unknown one provides nothing.
    if (std::string why = vehicleProblem(doc.record.vehicle); !why.empty()) {
        error = where + ": " + why;
        return {};
    }
    Json scene;
    if (!buildLevelScene(engine.resources(), doc, hash, scene, error)) {
        error = where + ": " + error;
        return {};
    }
    std::string name = customLevelScene(hash);
    // The resource path carries the "scenes/" folder, while the returned name leaves it out.
    engine.resources().provide("scenes/" + name, std::move(scene));
    return name;
}

} // namespace

std::string prepareCustomLevel(Engine& engine, const std::filesystem::path& file,
                               std::string& error) {
    LevelDocument doc;
    LevelFileInfo info;
    if (!readLevelFile(file, doc, info, error)) return {};
    return provideScene(engine, doc, info.hash, file.string(), error);
}

std::string prepareLevelDocument(Engine& engine, const LevelDocument& doc, std::string& error) {
    // Validation comes first because levelFileText expects a valid document.
    if (std::string why = levelProblem(doc); !why.empty()) {
        error = "the level: " + why;
        return {};
    }
    // The content version is part of the hashed text, so the same pieces under another version
    // give another scene name.
    const std::string hash = levelFileHash(levelFileText(doc, ContentVersion::current()));
    return provideScene(engine, doc, hash, "the level", error);
}

} // namespace wr
