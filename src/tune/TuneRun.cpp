#include "tune/TuneRun.h"

#include "app/App.h"
#include "core/EventDispatcher.h"
#include "economy/Catalogue.h"
#include "economy/LogicManager.h"
#include "economy/SettingsKeys.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/ProcessState.h"
#include "race/CurrentScoreListener.h"
#include "tune/TuneStyle.h"

#include <fstream>
#include <set>
#include <unistd.h>

namespace wr {
namespace {

/// Build index of LV0; map n is at n + 2.
constexpr int kFirstLevelBuildIndex = 2;

/// Follows the road map's steps as the missions name them: a post with a step shows that step,
/// one without shows the next (the display's own rule, kept here so that a level without a
/// display is measured too).
class StepWatch {
  public:
    StepWatch() {
        if (auto* bus = EventDispatcher::instance()) bus->RegisterListener(kEvent, listener());
    }
    ~StepWatch() {
        if (auto* bus = EventDispatcher::InstanceIfExist()) bus->RemoveListener(kEvent, listener());
    }
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;
    const std::set<int>& reached() const { return reached_; }

  private:
    static constexpr EventID kEvent = EventID::OnNoteRoadMap;
    EventListener listener() {
        EventListener l;
        l.owner = this;
        l.ownerType = typeid(StepWatch);
        l.fn = [this](const EventParam& p) { onStep(p); };
        return l;
    }
    void onStep(const EventParam& p) {
        auto named = p.get<RoadType>();
        step_ = named ? static_cast<int>(*named) : step_ + 1;
        reached_.insert(step_);
    }
    int step_ = 0;
    std::set<int> reached_;
};

LaunchOptions launchOptions(const RunSetup& setup, const std::filesystem::path& scratch) {
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.noAnalytics = true;
    o.memorySettings = true; // the store lives in memory: runs never touch a player's data
    o.dataDir = scratch.string();
    o.scene = "LV" + std::to_string(setup.level);
    o.seed = setup.seed;
    return o;
}

/// Writes the style's script into `scratch`; the path, or empty for a style without input.
std::string writeScript(const TuneStyle& style, const std::filesystem::path& scratch) {
    if (style.script.empty()) return {};
    auto path = scratch / ("input-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << style.script;
    return path.string();
}

/// Only `vehicle` is bought and equipped; the level's preview seen or not.
void prepareStore(const RunSetup& setup) {
    for (const auto* car : Catalogue::current().cars()) {
        car->setEquiped(car->id == setup.vehicle);
        if (car->id == setup.vehicle) car->setIsBuyed(true);
    }
    Keys::CameraCenimatic_.set(kFirstLevelBuildIndex + setup.level, setup.previewSeen ? 1 : 0);
}

bool knownVehicle(const std::string& id) {
    for (const auto* car : Catalogue::current().cars())
        if (car->id == id) return true;
    return false;
}

/// Map `number` becomes the current map, as the map selection's play button leaves it.
bool makeMapCurrent(int number) {
    for (const auto* map : Catalogue::current().maps())
        if (map->ID == number) {
            LogicManager::instance()->CurrrentMap = map;
            return true;
        }
    return false;
}

nlohmann::json failed(nlohmann::json out, const std::string& why) {
    out["error"] = why;
    return out;
}

int errorLines(const nlohmann::json& report) {
    int n = 0;
    for (const auto& l : report.value("log", nlohmann::json::array()))
        if (l.is_string() && l.get<std::string>().rfind("error: ", 0) == 0) ++n;
    return n;
}

void fillResult(nlohmann::json& out, const nlohmann::json& r, const StepWatch& watch) {
    const auto& stats = r["stats"];
    bool hasStats = stats.is_object();
    auto stat = [&](const char* key) { return hasStats ? stats.value(key, 0.0) : 0.0; };
    out["ended"] = r.value("state", std::string()) == "after_gameplay";
    out["frames"] = r.value("frames", 0L);
    out["gold"] = r.value("gold_after", 0) - r.value("gold_before", 0);
    out["score"] = r.value("score", 0);
    out["distance"] = stat("maxDistance");
    out["height"] = stat("maxHeight");
    out["air_time"] = stat("airTime");
    out["fractures"] = static_cast<int>(stat("fracturesCount"));
    out["kills"] = r.value("enemies_killed", 0);
    out["steps"] = r.value("missions", 0);
    out["reached"] = watch.reached();
    const auto& goal = hasStats ? stats["goal"] : nlohmann::json();
    out["goal"] = goal.is_object() ? goal.value("progress", std::string("none")) : "none";
    out["goal_units"] = goal.is_object() ? goal.value("numStats", 0) : 0;
    out["errors"] = errorLines(r);
}

} // namespace

nlohmann::json setupJson(const RunSetup& setup) {
    return {{"level", setup.level},
            {"vehicle", setup.vehicle},
            {"style", setup.style},
            {"seed", setup.seed},
            {"preview_seen", setup.previewSeen}};
}

nlohmann::json runTuneSetup(const RunSetup& setup, const std::filesystem::path& scratch) {
    nlohmann::json out = setupJson(setup);
    const TuneStyle* style = findTuneStyle(setup.style);
    if (!style) return failed(out, "unknown style \"" + setup.style + "\"");
    if (!knownVehicle(setup.vehicle))
        return failed(out, "unknown vehicle \"" + setup.vehicle + "\"");
    ProcessState::reset(); // each run starts as a launch does
    LaunchOptions options = launchOptions(setup, scratch);
    options.inputScript = writeScript(*style, scratch);
    GameSession session(options);
    prepareStore(setup);
    if (!session.start()) return failed(out, "the scene " + options.scene + " does not load");
    if (!makeMapCurrent(setup.level))
        return failed(out, "no map record has ID " + std::to_string(setup.level));
    StepWatch watch;
    session.run(style->script.empty() ? kIdleFrameLimit : kTuneFrameLimit, true);
    fillResult(out, session.report(), watch);
    return out;
}

} // namespace wr
