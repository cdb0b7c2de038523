/*
 * Replays the stored track of a best run as a translucent overlay on a live level run. Loading a
 * scene picks the highscore table, accepts a track only if it matches that table's first entry,
 * and resolves its sprites and layers once. Each presentation step then turns the live run's
 * simulated time into a frame of the track, and draw() renders that frame's poses and the distance
 * label. The stored frame index and live distance are the link between the two, so drawing
 * computes no time of its own.
 */
#include "replay/GhostPlayer.h"

#include "core/RunState.h"
#include "core/SceneNames.h"
#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/input/Input.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldPose.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "platform/text/Tr.h"
#include "progression/DailyChallenge.h"
#include "replay/GhostRecorder.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wr {
namespace {

constexpr float kLabelTop = 172;     ///< pixels below the top: under the score and best
constexpr float kLabelFontSize = 22; ///< pixels at 720 pixels of height
constexpr float kReferenceHeight = 720;
constexpr float kCoarseBelowPixels = 40; ///< as the sprite renderer: small sprites, coarse art
constexpr Color kLabelColor{0.85f, 0.93f, 1.0f, 1.0f};
constexpr Color kLabelBack{0.08f, 0.12f, 0.2f, 0.55f}; ///< keeps the label readable on clouds
constexpr float kLabelPadding = 8;                     ///< pixels at 720 pixels of height

bool isLevel(const std::string& scene) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    return scene.rfind(scenes::kLevelPrefix, 0) == 0;
}

/// True while a recorded run plays instead of a live one.
bool playingARecording(Engine& engine) {
    ReplayViewer* viewer = ReplayViewer::current();
    return (viewer && viewer->active()) || engine.system<ReplayPlayer>() != nullptr;
}

/// A colour of the ghost: washed towards the ghost's tint, and see-through.
Color ghostly(Color c) {
    // A red of 0.25 becomes 0.25 + (0.75 - 0.25) * 0.6 = 0.55. Opacity is multiplied instead of
    // blended, so fully transparent vertices stay invisible.
    constexpr float kWash = 0.6f;
    const Color t = GhostPlayer::kTint;
    return {c.r + (t.r - c.r) * kWash, c.g + (t.g - c.g) * kWash, c.b + (t.b - c.b) * kWash,
            c.a * t.a};
}

std::string metres(float m) {
    char buf[32];
    // Rounded to whole metres: 12.6 shows as "13 m", and a distance behind the start shows as "0
    // m".
    std::snprintf(buf, sizeof buf, "%.0f m", static_cast<double>(std::max(0.0f, m)));
    return buf;
}

} // namespace

GhostPlayer::GhostPlayer(Engine& engine, const ReplayLibrary& library,
                         std::filesystem::path dataDir)
    : engine_(engine), library_(library), dataDir_(std::move(dataDir)) {
    ProcessState::current<GhostPlayer>() = this;
}

GhostPlayer::~GhostPlayer() {
    // A newer player may have registered itself since; its pointer must survive this destructor.
    if (ProcessState::current<GhostPlayer>() == this)
        ProcessState::current<GhostPlayer>() = nullptr;
}

GhostPlayer* GhostPlayer::current() {
    return ProcessState::current<GhostPlayer>();
}

bool GhostPlayer::showing() const {
    // draw() reads the track without checking it and relies on this test, which visible() passes
    // on.
    return track_.has_value() && Keys::ghost.get() != 0;
}

void GhostPlayer::toggle() {
    Keys::ghost.set(Keys::ghost.get() != 0 ? 0 : 1);
}

float GhostPlayer::ghostDistance() const {
    return track_ ? track_->frames[frame_].distance : 0;
}

std::string GhostPlayer::distanceLabel(float ghost, float live) {
    return tr("GHOST {1}  \u00b7  YOU {2}", {metres(ghost), metres(live)});
}

std::optional<GhostTrack> GhostPlayer::bestGhostOf(const std::string& table,
                                                   const std::string& level) const {
    std::vector<Highscore> best = library_.highscores(table);
    std::filesystem::path file = GhostTrack::fileFor(dataDir_, table);
    std::error_code ec;
    // The empty check must come before best[0] is read below. A table without a kept ghost is an
    // ordinary case and returns without a warning; only a file that exists but does not load is
    // logged.
    if (best.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
    std::string error;
    std::optional<GhostTrack> track = GhostTrack::load(file, error);
    if (!track) {
        logWarning("no ghost: " + error);
        return std::nullopt;
    }
    // A ghost of a run that is no longer the best stays unused until the best one replaces it;
    // so does the best run's when the player deleted its replay.
    if (track->empty() || track->level != level || track->runDate != best[0].date ||
        track->runScore != best[0].result.score || best[0].replayFile.empty())
        return std::nullopt;
    return track;
}

// With the ghost's start at 3 and the live start at 5, now = 7 shows second 5 of the track, two
// seconds into both runs. Before the live start, now = 2 shows second 2 and now = 4 is held at 3.
double GhostPlayer::ghostSeconds(const GhostTrack& track, double now, double liveStart) {
    if (track.runStart < 0) return now; // the ghost never started: from the load
    if (liveStart < 0) return std::min(now, track.runStart);
    return track.runStart + (now - liveStart);
}

void GhostPlayer::sceneLoaded() {
    // Dropped before the early returns, so a menu or a replay never shows the previous level's
    // ghost.
    track_.reset();
    frame_ = 0;
    const std::string& scene = engine_.activeScene().name();
    if (!isLevel(scene) || playingARecording(engine_)) return;
    // A daily challenge races the best run of its day, an ordinary run the level's best.
    auto challenge = DailyChallenge::riddenNow(scene, Catalogue::current());
    track_ = bestGhostOf(challenge ? DailyChallenge::tableOf(challenge->day) : scene, scene);
    if (!track_) return;
    // presentation() subtracts this moment, because the simulated clock need not be at zero when
    // the scene loads.
    loadedAt_ = GhostRecorder::simulatedSeconds(engine_);
    liveStart_ = -1;
    sprites_.clear();
    layers_.clear();
    for (const GhostPart& p : track_->parts) {
        // Both lists are filled in the order of the track's parts, so a pose's part index fits all
        // three.
        sprites_.push_back(SpriteLibrary::get(p.sprite));
        layers_.push_back(SortingLayers::resolve(p.sortingLayer, "ghost of " + scene));
    }
}

void GhostPlayer::presentation() {
    if (!track_) return;
    // Read even while the ghost is hidden, otherwise the button could switch it off but not on
    // again.
    if (Input::GetButtonDown(kToggleButton)) toggle();
    double now = GhostRecorder::simulatedSeconds(engine_) - loadedAt_;
    // Set once, at the first gameplay frame seen; later state changes do not move it. It must
    // precede the frame lookup, which depends on it.
    if (liveStart_ < 0 && RunLink::isGameplay()) liveStart_ = now;
    frame_ = track_->frameAt(ghostSeconds(*track_, now, liveStart_));
    liveDistance_ = GhostRecorder::liveDistance().value_or(0);
}

void GhostPlayer::draw(DrawList& out, const ViewInfo& view) {
    const GhostFrame& f = track_->frames[frame_];
    // A frame owns a contiguous slice of the shared pose list: firstPose 40 with poseCount 12
    // covers poses 40 to 51.
    for (uint32_t i = f.firstPose; i < f.firstPose + f.poseCount; ++i) {
        const GhostPose& pose = track_->poses[i];
        const GhostPart& part = track_->parts[pose.part];
        const Sprite* sprite = sprites_[pose.part];
        if (!sprite) continue;
        WorldPose at;
        at.position = pose.position;
        float a = pose.angle * kDegToRad;
        at.c = std::cos(a);
        at.s = std::sin(a);
        at.scale = part.scale;
        // A circle scaled by the largest axis covers the sprite at every rotation, so the view
        // test needs no angle.
        float radius = sprite->radius() * at.maxScale();
        if (!inView(view, at.position, radius)) continue;
        // Small on screen: the coarse art, as the sprite renderer draws it.
        bool coarse = radius * view.pixelsPerUnit() < kCoarseBelowPixels;
        const auto& positions = coarse ? sprite->coarsePositions : sprite->positions;
        const auto& colors = coarse ? sprite->coarseColors : sprite->colors;
        std::vector<DrawVertex> verts;
        verts.reserve(positions.size());
        for (size_t v = 0; v < positions.size(); ++v)
            verts.push_back({at.apply(positions[v]), ghostly(colors[v] * part.color), {}});
        out.triangles(DrawSpace::World, layers_[pose.part], part.order, std::move(verts));
    }
    drawLabel(out, view);
}

void GhostPlayer::drawLabel(DrawList& out, const ViewInfo& view) const {
    // At a screen height of 1080 the scale is 1.5: the font becomes 33 pixels and the label sits
    // 258 pixels below the top.
    float scale = view.screenHeight / kReferenceHeight;
    int layer = SortingLayers::indexOf("UI");
    if (layer < 0) layer = SortingLayers::defaultIndex();
    std::string text = distanceLabel(ghostDistance(), liveDistance_);
    float size = kLabelFontSize * scale, pad = kLabelPadding * scale;
    Vec2 extent =
        view.text ? view.text->measure(text, size) : Vec2{size * text.size() * 0.5f, size};
    Vec2 at{view.screenWidth * 0.5f, kLabelTop * scale};
    // The panel shares the text's layer and order, so it is submitted first to lie beneath it.
    out.rect(DrawSpace::Screen, layer, 0, {at.x - extent.x * 0.5f - pad, at.y - pad * 0.5f},
             {at.x + extent.x * 0.5f + pad, at.y + extent.y + pad * 0.5f}, kLabelBack);
    out.text(DrawSpace::Screen, layer, 0, std::move(text), at, size, kLabelColor,
             TextAlign::Center);
}

} // namespace wr
