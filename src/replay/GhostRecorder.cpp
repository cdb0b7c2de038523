/*
 * Turns a recorded level run into a ghost track, one frame per presentation call, and hands a copy
 * of it to a worker thread for saving. A scene load resets the track and decides whether to
 * sample; sampling then goes on until the recorder stops. The finished track stays in memory until
 * the next recorded load replaces it, so keep has to be called before that. The worker's result is
 * collected in finishWriting alone, which keep, scene unload and shutdown all go through.
 */
#include "replay/GhostRecorder.h"

#include "core/RunState.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "race/MapEditorManager.h"
#include "replay/Replay.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayRecorder.h"
#include "run/GameManager.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"

#include <algorithm>
#include <chrono>

namespace wr {
namespace {

/// The rider's and the vehicle's sprite renderers, each once.
std::vector<SpriteRenderer*> riderAndVehicleSprites(const GameManager& gm) {
    std::vector<SpriteRenderer*> out;
    // The vehicle's sprites come before the rider's. If one root is nested under the other, its
    // renderers turn up in both searches, hence the duplicate check.
    for (GameObject* root : {gm.Car.get(), gm.Player.get()}) {
        if (!root) continue;
        for (SpriteRenderer* s : root->getComponentsInChildren<SpriteRenderer>())
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
    return out;
}

GhostPart partOf(SpriteRenderer& s) {
    GhostPart p;
    p.sprite = s.sprite;
    p.sortingLayer = s.sortingLayerName;
    p.order = s.sortingOrder;
    Vec3 scale = s.transform().lossyScale();
    // A flip is stored as a negative scale, so a flipped sprite with scale 1.5 becomes -1.5 and
    // the ghost needs no flip flags.
    p.scale = {s.flipX ? -scale.x : scale.x, s.flipY ? -scale.y : scale.y};
    p.color = s.color;
    if (Material* m = s.sharedMaterial()) p.color = p.color * m->color;
    return p;
}

} // namespace

GhostRecorder::GhostRecorder(Engine& engine, const ReplayRecorder& recorder)
    : engine_(engine), recorder_(recorder) {}

GhostRecorder::~GhostRecorder() = default;

double GhostRecorder::simulatedSeconds(const Engine& engine) {
    return engine.time().fixedTime;
}

std::optional<float> GhostRecorder::liveDistance() {
    GameManager* gm = GameManager::_instance.get();
    if (!gm || !gm->_StickmanPlayer) return std::nullopt;
    // Measured from the ramp, as the run's distance is.
    MapEditorManager* map = MapEditorManager::instance.get();
    // Without a map or ramp the distance counts from x = 0. A rider at x = 10 behind a ramp at x =
    // 12 gives 0, not -2.
    float from = map && map->ramp ? map->ramp->transform().position().x : 0;
    return std::max(0.0f, gm->_StickmanPlayer->transform().position().x - from);
}

void GhostRecorder::sceneLoaded() {
    // The recorder has seen the load already: a level run it records starts here.
    sampling_ = recorder_.recording();
    // The cached indices point into the parts of the old track and would be wrong for the new one.
    partOf_.clear();
    if (!sampling_) return;
    track_ = {};
    track_.level = engine_.activeScene().name();
    loadedAt_ = simulatedSeconds(engine_);
}

void GhostRecorder::presentation() {
    // The zero wait only polls, so a write still under way does not hold up the frame.
    if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        finishWriting();
    if (sampling_ && !recorder_.recording()) sampling_ = false; // the run has ended
    if (sampling_) sample();
}

void GhostRecorder::sample() {
    GameManager* gm = GameManager::_instance.get();
    if (!gm) return;
    double now = simulatedSeconds(engine_) - loadedAt_;
    // A negative start means not yet seen, so the first gameplay frame sets it and later ones
    // leave it alone.
    if (track_.runStart < 0 && RunLink::isGameplay()) track_.runStart = now;
    track_.beginFrame(now, liveDistance().value_or(0));
    for (SpriteRenderer* s : riderAndVehicleSprites(*gm))
        if (s->visible() && !s->sprite.empty()) addPart(*s);
}

void GhostRecorder::addPart(SpriteRenderer& renderer) {
    GhostPart part = partOf(renderer);
    auto it = partOf_.find(&renderer);
    // The last index is reused while the renderer still looks the same, which spares a search
    // through the parts. A changed sprite, colour or scale gets another part.
    uint32_t index = it != partOf_.end() && track_.parts[it->second] == part
                         ? it->second
                         : track_.partIndex(part);
    partOf_[&renderer] = index;
    const Transform& t = renderer.transform();
    track_.addPose({index, t.position().xy(), t.angle()});
}

bool GhostRecorder::keep(const Replay& replay, const std::filesystem::path& dataDir) {
    if (track_.empty() || track_.level != replay.level) return false;
    finishWriting(); // one at a time, in order
    track_.runDate = replay.date;
    track_.runScore = replay.result.score;
    // The worker gets its own copy of the track, so a new run can reset the member while the old
    // one is being written.
    writing_ = std::async(
        std::launch::async,
        [track = track_, file = GhostTrack::fileFor(dataDir, ReplayLibrary::tableOf(replay))] {
            std::string error;
            return track.save(file, error) ? std::string()
                                           : "ghost of " + track.level + ": " + error;
        });
    return true;
}

bool GhostRecorder::finishWriting() {
    if (!writing_.valid()) return true;
    // Blocks until the worker is done and leaves the future invalid, so a second call returns true
    // at once.
    std::string error = writing_.get();
    if (error.empty()) return true;
    logError(error);
    return false;
}

void GhostRecorder::sceneUnloaded() {
    finishWriting(); // the next scene may show this ghost
}

void GhostRecorder::shutdown() {
    finishWriting();
}

} // namespace wr
