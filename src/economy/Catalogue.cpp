/*
 * Reads record folders into catalogues and keeps one catalogue per resource root, so callers can
 * hold plain pointers to records. A lookup for a new root constructs the catalogue, which loads
 * folder after folder; each file is parsed, decoded and checked before it is kept. A file that
 * fails a step is logged and skipped, and loading goes on with the next. The check of achievements
 * against vehicles comes last because it needs both lists filled.
 */
#include "economy/Catalogue.h"

#include "economy/CatalogueChecks.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <map>

namespace wr {
namespace {

std::map<std::string, std::unique_ptr<Catalogue>>& loaded() {
    static std::map<std::string, std::unique_ptr<Catalogue>> catalogues;
    return catalogues;
}

void reportSkipped(const std::string& where, const std::string& what) {
    logError("catalogue: " + where + ": " + what + "; the record is skipped");
}

/// Whether some vehicle record is of `kind`.
bool sellsKind(const std::vector<const CarsInfoObjectsAble*>& cars, const VehicleType& kind) {
    for (const CarsInfoObjectsAble* car : cars)
        if (car->VType == kind) return true;
    return false;
}

/// Says which achievement names a vehicle kind no record has: its reward would give nothing.
void reportUnsoldKinds(const std::vector<const CarsInfoObjectsAble*>& cars,
                       const std::vector<const AchievementScriptObjectable*>& achievements) {
    // Both vehicle holders are examined whatever the achievement's own kind, and one left at none
    // is passed over. This only logs: the achievement stays in the catalogue.
    for (const AchievementScriptObjectable* a : achievements)
        for (const auto& [field, kind] :
             {std::pair{"_Gold_Vehicle: VehicleBonus", &a->_Gold_Vehicle.VehicleBonus},
              std::pair{"_Gold_skin_vehicle: VehicleBonus", &a->_Gold_skin_vehicle.VehicleBonus}})
            if (!kind->none() && !sellsKind(cars, *kind))
                logError("catalogue: " + a->assetPath + ".json: " + field +
                         ": no vehicle record is of kind \"" + kind->name + "\"");
}

} // namespace

// The key is the root path, not the Resources object, so two objects with the same root share the
// catalogue read through the first.
const Catalogue& Catalogue::of(Resources& resources) {
    auto& all = loaded();
    std::string root = resources.root().string();
    auto it = all.find(root);
    if (it == all.end()) it = all.emplace(root, std::make_unique<Catalogue>(resources)).first;
    return *it->second;
}

const Catalogue& Catalogue::current() {
    if (Engine* e = Engine::currentIfAny()) return of(e->resources());
    static Resources defaultResources;
    return of(defaultResources);
}

void Catalogue::forgetAll() {
    loaded().clear();
}

Catalogue::Catalogue(Resources& resources) {
    load(resources, kCarsFolder, cars_);
    // Templates are only listed by path; their files are not opened or checked here.
    for (auto& path : resources.list(kCarTemplatesFolder))
        carTemplates_.push_back({path});
    load(resources, kSkinsFolder, skins_);
    load(resources, kMapsFolder, maps_);
    load(resources, kAchievementsFolder, achievements_);
    load(resources, kDailyRewardsFolder, dailyRewards_);
    reportUnsoldKinds(cars_.list, achievements_.list);
}

template <class R> void Catalogue::load(Resources& resources, const char* folder, Shelf<R>& shelf) {
    for (const std::string& path : resources.list(folder)) {
        std::string error;
        const Json* doc = resources.json(path, &error);
        if (!doc) {
            logError("catalogue: " + error + "; the record is skipped");
            continue;
        }
        std::string file = path + ".json";
        auto record = std::make_unique<R>();
        LoadContext ctx;
        ctx.file = file;
        if (auto e = FieldCodec<R>::read(*record, *doc, ctx); !e.empty()) {
            reportSkipped(file, e);
            continue;
        }
        // Each problem gets its own error line, so a record with three problems logs three lines
        // but is dropped once.
        if (auto problems = recordProblems(*record); !problems.empty()) {
            for (auto& p : problems)
                reportSkipped(file, p);
            continue;
        }
        // Stored without ".json", because readReference compares references in data files with
        // this path.
        record->assetPath = path;
        // The raw pointer is taken before the move below empties `record`. It stays valid when
        // `owned` grows, since only the unique_ptr moves and not the record.
        shelf.list.push_back(record.get());
        shelf.owned.push_back(std::move(record));
    }
}

} // namespace wr
