// The headless report's account of the run: the run controller's state, the statistics, the
// score and best score, the gold before and after, and a hash of the physics state at the end.
#include "app/RunReport.h"

#include "economy/SettingsKeys.h"
#include "economy/StorageLocal.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/ProcessState.h"
#include "race/CurrentScoreListener.h"
#include "race/RaceStatsManager.h"
#include "run/GameManager.h"

#include <cstdio>

namespace wr {
namespace {

struct GoldBeforeSlot {
    int32_t gold = 0;
};

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

nlohmann::json statsJson(const RaceStats& s) {
    nlohmann::json j = {{"airTime", s.airTime},
                        {"maxHeight", s.maxHeight},
                        {"maxDistance", s.maxDistance},
                        {"fracturesCount", s.fracturesCount},
                        {"percentCar", s.percentCar},
                        {"roadStep", s.roadStep},
                        {"totalMoneyEarned", s.totalMoneyEarned},
                        {"totalMoneyEarnfinal", s.totalMoneyEarnfinal}};
    if (s.goal)
        j["goal"] = {
            {"goalName", s.goal->goalName},
            {"progress", EnumNames<GoalProgress>::names[static_cast<size_t>(s.goal->progress)]},
            {"numStats", s.goal->Stats.numStats}};
    else
        j["goal"] = nullptr;
    return j;
}

/// The level whose best score the run is about: the active scene when it is a level.
std::string scoredLevel(const Engine& e) {
    const std::string& scene = e.activeScene().name();
    if (scene.rfind(GameManager::kLevelPrefix, 0) == 0) return scene;
    return StorageLocal::instance()->GetCurrentLevel();
}

[[maybe_unused]] const bool reported = ReportSections::add("run", [](nlohmann::json& r) {
    Engine* e = Engine::currentIfAny();
    GameManager* gm = GameManager::_instance.get();
    r["state"] = gm ? EnumNames<GameState>::names[static_cast<size_t>(gm->gameState())] : "none";
    r["vehicle"] = gm && gm->Car ? gm->Car->name() : "";
    RaceStatsManager* stats = RaceStatsManager::Instance();
    r["stats"] = stats ? statsJson(stats->currentRaceStats) : nlohmann::json(nullptr);
    // After the end the screen has taken the counter: the score is the one the run ended with.
    r["score"] = gm && gm->scoreAtEnd() >= 0 ? gm->scoreAtEnd() : CurrentScoreListener::numScore;
    r["best_score"] = e ? Keys::_Score.get(scoredLevel(*e)) : 0;
    r["gold_before"] = ProcessState::of<GoldBeforeSlot>().gold;
    r["gold_after"] = Keys::money.get();
    PhysicsWorld* world = PhysicsWorld::current();
    r["state_hash"] = world ? hex(world->stateHash()) : "";
});

} // namespace

void installRunReport(Engine&, const LaunchOptions&) {
    ProcessState::of<GoldBeforeSlot>().gold = Keys::money.get();
}

} // namespace wr
