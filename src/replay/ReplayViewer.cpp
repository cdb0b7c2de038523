/*
 * Shows a replay inside the running engine, with pause, slow motion, seeking, a free camera and
 * clip export. play() sets the player's store and run values aside and loads the level;
 * sceneUnloaded() then puts the recorded start in place, and holdThisFrame() decides at each tick
 * whether the game advances. Seeking forward runs frames undrawn, while seeking back reloads the
 * level and runs up to the target. leave() only starts the way out: the player's state returns in
 * sceneUnloaded(), once the replay's scene is gone. restartPending_ marks the time between asking
 * for a load and that unload.
 */
#include "replay/ReplayViewer.h"

#include "economy/Economy.h"
#include "economy/LogicManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/AnimatedWebpWriter.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "platform/runtime/Random.h"
#include "platform/settings/NullSettingsStore.h"
#include "platform/text/Tr.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UiSystem.h"
#include "race/CurrentScoreListener.h"
#include "replay/PlaybackSandbox.h"
#include "replay/ReplayClock.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wr {
namespace {

// The scrub bar's place on screen, as the viewer template lays it out (reference pixels of a
// 1280x720 canvas matched half by width and half by height).
constexpr float kBarLeft = 0.05f, kBarRight = 0.95f;
// pointer() works out the bar from these numbers rather than from the HUD objects, so a change to
// the template's bar has to be made here too.
constexpr float kBarBottom = 6, kBarHeight = 64, kTrackInsetLeft = 20, kTrackInsetRight = 160;
constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

// 1280x720 gives 1, 1920x1080 gives 1.5, and 2560x720 gives about 1.41.
float canvasScale(float w, float h) {
    return std::sqrt(w / kReferenceWidth) * std::sqrt(h / kReferenceHeight);
}

constexpr auto kClipResultShown = std::chrono::seconds(3);
// From 1, seven steps in either direction reach a limit: 1.25 to the sixth is about 3.8, and the
// seventh is clamped to 4.
constexpr float kZoomStep = 1.25f, kMinZoom = 0.25f, kMaxZoom = 4;

std::string speedLabel(float speed) {
    return speed >= 1 ? "1×" : speed >= 0.5f ? "0.5×" : "0.25×";
}

} // namespace

ReplayViewer::ReplayViewer(Engine& engine, bool headless) : engine_(engine), headless_(headless) {
    ProcessState::current<ReplayViewer>() = this;
}

ReplayViewer::~ReplayViewer() {
    // Clears the entry only if it is still this viewer, so one created later stays current.
    if (ProcessState::current<ReplayViewer>() == this)
        ProcessState::current<ReplayViewer>() = nullptr;
}

ReplayViewer* ReplayViewer::current() {
    return ProcessState::current<ReplayViewer>();
}

bool ReplayViewer::play(Replay replay, std::string returnScene) {
    // Checked before anything changes, so a refused replay leaves a playback in progress as it
    // was.
    if (std::string why = ReplayLaunch::levelProblem(replay.level, engine_.buildList());
        !why.empty()) {
        logError("replay of " + replay.date + " not played: " + why);
        return false;
    }
    // Taken only when no replay is on. When one replay follows another, the store in use is the
    // replay's copy, and saving it here would lose the player's own.
    if (!replay_) {
        playerStore_ = &SettingsStore::current();
        playerRun_ = {LogicManager::instance()->CurrrentMap, CurrentScoreListener::numScore};
        sandbox_ = std::make_unique<PlaybackSandbox>(ReplayLibrary::current());
    }
    replay_ = std::move(replay);
    returnScene_ = std::move(returnScene);
    if (auto* rec = engine_.system<ReplayRecorder>()) rec->setSuspended(true);
    paused_ = false;
    speed_ = 1;
    seekTo_.reset();
    clearMarks(); // marks belong to the replay they were set in
    restartRun();
    engine_.setFrameHold([this] { return holdThisFrame(); });
    return true;
}

void ReplayViewer::restartRun() {
    // Set before the load is asked for: sceneUnloaded() ignores unloads without it, and frame()
    // gives -1 until the run has been set up again.
    restartPending_ = true;
    engine_.loadScene(replay_->level);
}

void ReplayViewer::leave() {
    if (!replay_) return;
    restoreRigCamera();
    followCamera();
    engine_.setFrameHold({});
    engine_.requestCatchUp(0);
    if (auto* input = engine_.system<InputSystem>()) input->setPlayback({});
    if (headless_)
        engine_.setClock(std::make_unique<FixedClock>());
    else
        engine_.setClock(std::make_unique<SystemClock>());
    // Without a return scene the replay's own level is loaded for live play. The name is read
    // before replay_ is reset.
    std::string next = returnScene_.empty() ? replay_->level : returnScene_;
    replay_.reset();
    restartPending_ = true; // the player's settings come back once the replay's scene is gone
    engine_.loadScene(next);
}

long ReplayViewer::frame() const {
    if (!replay_ || restartPending_) return -1; // the run has not started (again) yet
    return engine_.time().frameCount - replay_->clock.frameCount - 1;
}

void ReplayViewer::setSpeed(float speed) {
    speed_ = std::clamp(speed, kSpeeds[0], 1.0f);
}

void ReplayViewer::seek(long target) {
    // Only notes the target; applySeek() carries it out, so of several seeks in one frame the last
    // counts. With 600 frames, 700 becomes 599 and -5 becomes 0.
    if (replay_) seekTo_ = std::clamp(target, 0L, std::max(0L, frames() - 1));
}

void ReplayViewer::sceneUnloaded() {
    if (!restartPending_) return;
    restartPending_ = false;
    hud_ = nullptr;
    rigPose_.saved = false; // that camera went with the old scene
    if (!replay_) {         // leaving: the old scene is gone, so nothing more writes to the copy
        // The player's store becomes current before the copy is destroyed, so the current store is
        // never a dead one. settingsSwapped() follows, because it reloads the gold from the store
        // then in use.
        if (playerStore_) playerStore_->makeCurrent();
        store_.reset();
        sandbox_.reset();
        settingsSwapped();
        LogicManager::instance()->CurrrentMap = playerRun_.map;
        CurrentScoreListener::numScore = playerRun_.score;
        Input::releaseAll();
        if (auto* rec = engine_.system<ReplayRecorder>()) rec->setSuspended(false);
        return;
    }
    // The run starts over exactly as recorded: settings, clock sums, random draws, inputs.
    auto fresh = std::make_unique<NullSettingsStore>();
    // loadSettings() writes to whichever store is current, so the new one has to be current by now
    // or the recorded values would go elsewhere. The previous copy is freed by the assignment
    // after it.
    ReplayPlayer::loadSettings(*replay_);
    store_ = std::move(fresh);
    settingsSwapped();
    ReplayPlayer::loadRunStart(*replay_);
    engine_.restoreClockState(replay_->clock);
    Random::seed(replay_->seed);
    engine_.setClock(std::make_unique<ReplayClock>(replay_->frameTimes));
    // The recorded inputs start over from the first, and keys still down from the pass that was
    // cut off are released.
    nextInput_ = 0;
    Input::releaseAll();
    Input::snapshot();
    Input::snapshot();
    // The first callback supplies the recorded events the game gets; the second takes events for
    // the viewer's own controls.
    if (auto* input = engine_.system<InputSystem>())
        input->setPlayback([this] { return due(); }, [this](const InputEvent& e) { control(e); });
}

void ReplayViewer::settingsSwapped() {
    // What the game keeps in memory of the stored values follows the store now in use, so
    // gold the replayed run earns stays in its copy.
    if (Economy* gold = Economy::_instance.get()) gold->reload();
}

void ReplayViewer::sceneLoaded() {
    if (!replay_) return;
    if (engine_.activeScene().name() != replay_->level) {
        // The recorded inputs led out of the run's level: no run of its own goes there.
        logWarning("replay: its inputs left " + replay_->level + " for " +
                   engine_.activeScene().name() + "; the playback ends");
        leave();
        return;
    }
    // The HUD belongs to the scene, so each restart needs a new one; sceneUnloaded() has cleared
    // the old pointer.
    hud_ = engine_.instantiate(Template{kTemplate});
}

std::vector<InputEvent> ReplayViewer::due() {
    std::vector<InputEvent> out;
    long f = frame();
    // Nothing is due while a restart is pending, since frame() is then -1.
    while (nextInput_ < replay_->inputs.size() && replay_->inputs[nextInput_].frame <= f)
        out.push_back(replay_->inputs[nextInput_++].event);
    return out;
}

bool ReplayViewer::holdThisFrame() {
    restoreRigCamera(); // every frame starts from the game's own camera
    // A pending load must not be held, or the restart would never get its frame.
    if (!replay_ || restartPending_) return false;
    if (frame() + 1 >= frames()) return true; // the end: stay on the last frame
    if (paused_) {
        // A step request is used up here, so one press lets exactly one frame through.
        bool run = stepRequested_;
        stepRequested_ = false;
        return !run;
    }
    // At speed 0.25 this is 4: one tick in four runs and three are held. At speed 1 the remainder
    // is always 0 and nothing is held.
    long every = std::lround(1.0f / speed_);
    return tick_++ % every != 0;
}

void ReplayViewer::control(const InputEvent& e) {
    using K = InputEvent::Kind;
    if ((e.kind == K::Key || e.kind == K::GamepadButton) && e.down) key(e.name);
    if (e.kind == K::Click) markButton(e.name);
    // A press on a mark button ends here; pointer() would otherwise take it as the start of a
    // camera pan.
    if (e.kind == K::PointerDown && markButtonAt(e.at)) return;
    if (e.kind == K::PointerDown || e.kind == K::PointerMove || e.kind == K::PointerUp) pointer(e);
    // Scrolling up multiplies the view size by 0.8, which brings the scene closer.
    if (e.kind == K::Wheel && e.at.y != 0) zoomCamera(e.at.y > 0 ? 1 / kZoomStep : kZoomStep);
}

void ReplayViewer::key(const std::string& name) {
    // Steps from a seek still waiting, if there is one, so two quick presses of Right move two
    // steps instead of repeating the first.
    long base = seekTo_.value_or(frame());
    if (name == "Space" || name == "a") togglePause();
    if (name == "." || name == "x") step();
    if (name == "1") setSpeed(0.25f);
    if (name == "2") setSpeed(0.5f);
    if (name == "3") setSpeed(1);
    // Cycles 0.25, 0.5, 1 and back to 0.25.
    if (name == "y") setSpeed(speed_ >= 1 ? 0.25f : speed_ * 2);
    if (name == "Left" || name == "leftshoulder") seek(base - kSeekFrames);
    if (name == "Right" || name == "rightshoulder") seek(base + kSeekFrames);
    if (name == "Home") seek(0);
    if (name == "End") seek(frames() - 1);
    if (name == "Escape" || name == "b") leave();
    if (name == "=" || name == "Keypad +") zoomCamera(1 / kZoomStep);
    if (name == "-" || name == "Keypad -") zoomCamera(kZoomStep);
    if (name == "F") followCamera();
    if (name == "I" || name == "leftstick") markIn();
    if (name == "O" || name == "rightstick") markOut();
    if (name == "Backspace") clearMarks();
    if (name == "C" || name == "start")
        if (ReplayLibrary* lib = sandbox_ ? sandbox_->playerLibrary() : nullptr)
            saveClip(lib->newClipPath(*replay_)); // the player's own wish: the player's folder
}

void ReplayViewer::pointer(const InputEvent& e) {
    auto* render = RenderSystem::current();
    if (!render) return;
    float w = static_cast<float>(render->frameWidth()),
          h = static_cast<float>(render->frameHeight());
    float s = canvasScale(w, h);
    // In a 1280x720 frame the bar spans x 64 to 1216 and y 650 to 714, and the track inside it x
    // 84 to 1056. A pointer at x 570 is halfway along the track, which with 601 frames is frame
    // 300.
    float left = kBarLeft * w + kTrackInsetLeft * s, right = kBarRight * w - kTrackInsetRight * s;
    float top = h - (kBarBottom + kBarHeight) * s, bottom = h - kBarBottom * s;
    bool onBar =
        e.at.x >= kBarLeft * w && e.at.x <= kBarRight * w && e.at.y >= top && e.at.y <= bottom;
    if (e.kind == InputEvent::Kind::PointerDown) {
        // Whether the gesture scrubs or pans is settled at the press, so a drag that slides off
        // the bar keeps scrubbing.
        dragging_ = onBar;
        panning_ = !onBar;
        lastPointer_ = e.at;
    }
    if (e.kind == InputEvent::Kind::PointerUp) {
        dragging_ = panning_ = false;
        return;
    }
    if (panning_ && e.kind == InputEvent::Kind::PointerMove) {
        panCamera(e.at - lastPointer_);
        lastPointer_ = e.at;
        return;
    }
    // In a very narrow frame the insets can use up the whole track; this also avoids a division by
    // zero.
    if (!dragging_ || right <= left) return;
    float share = std::clamp((e.at.x - left) / (right - left), 0.0f, 1.0f);
    seek(std::lround(share * static_cast<float>(frames() - 1)));
}

void ReplayViewer::applySeek(bool inHeldFrame) {
    // A seek made during a restart stays queued until the level has been unloaded and frame() is
    // valid again.
    if (!seekTo_ || restartPending_) return;
    long target = *seekTo_, f = frame();
    seekTo_.reset();
    if (target > f) {
        // From frame 100 to 160 this asks for 60 frames.
        engine_.requestCatchUp(target - f);
    } else if (target < f) {
        // Behind: the run starts again from the load and runs up to the frame undrawn. A held
        // frame first lets one frame of the old scene finish before the load.
        restartRun();
        // Frames 0 to target are target + 1 frames: going back to frame 50 takes 51, or 52 from a
        // held frame.
        engine_.requestCatchUp(target + 1 + (inHeldFrame ? 1 : 0));
    }
}

void ReplayViewer::inputSnapshot() {
    if (replay_) applySeek(false);
}

void ReplayViewer::heldFrame() {
    if (!replay_) return;
    // Held frames need their own call: while paused or at the end the game does not run, and a
    // seek would otherwise wait for a frame that never comes.
    applySeek(true);
    showState();
}

void ReplayViewer::presentation() {
    showState();
}

void ReplayViewer::showState() {
    if (!replay_ || !hud_) return;
    hud_->setActive(!capturing_); // a clip shows the run, not the viewer
    long f = std::max(0L, frame());
    // Sums the recorded times up to and including frame f, as secondsAt() does, so slow motion and
    // pauses do not stretch the time shown.
    double now = 0;
    for (long i = 0; i <= f && i < frames(); ++i)
        now += replay_->frameTimes[static_cast<size_t>(i)];
    pollClip();
    bool atEnd = f + 1 >= frames();
    // A clip's progress or result takes precedence over the end, paused and speed texts.
    if (auto* o = hud_->findChild("Status/Text"))
        if (auto* t = o->getComponent<UIText>())
            t->text = !clipStatus().empty() ? clipStatus()
                      : atEnd               ? tr("END · Home to watch again")
                      : paused_             ? tr("❚❚ PAUSED")
                                            : "▶ " + speedLabel(speed_);
    if (auto* o = hud_->findChild("Bar/Fill"))
        if (auto* img = o->getComponent<UIImage>())
            img->fillAmount =
                frames() > 1 ? static_cast<float>(f) / static_cast<float>(frames() - 1) : 1;
    showMarks();
    if (auto* o = hud_->findChild("Bar/Time"))
        if (auto* t = o->getComponent<UIText>()) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "%.1f / %.1f s", now, replay_->seconds());
            t->text = buf;
        }
}

// The time at the end of `frame`: with frames of 0.1 s, frame 2 gives 0.3. Frame -1 gives 0.
double ReplayViewer::secondsAt(long frame) const {
    double t = 0;
    for (long i = 0; i <= frame && i < frames(); ++i)
        t += replay_->frameTimes[static_cast<size_t>(i)];
    return t;
}

// The first frame whose end reaches `seconds`: with frames of 0.1 s, 0.25 gives frame 2. A time
// past the end gives the last frame, and an empty replay gives 0.
long ReplayViewer::frameAt(double seconds) const {
    double t = 0;
    for (long i = 0; i < frames(); ++i) {
        t += replay_->frameTimes[static_cast<size_t>(i)];
        if (t >= seconds) return i;
    }
    return std::max(0L, frames() - 1);
}

void ReplayViewer::markIn() {
    if (!replay_) return;
    long f = std::max(0L, frame());
    // Marking the same frame again removes the mark; -1 stands for no mark.
    markIn_ = markIn_ == f ? -1 : f;
    // The out mark has to lie after the in mark, so an older one that no longer does is dropped:
    // with out at 200, marking in at 250 clears it.
    if (markIn_ >= 0 && markOut_ >= 0 && markOut_ <= markIn_) markOut_ = -1;
}

void ReplayViewer::markOut() {
    if (!replay_) return;
    long f = std::max(0L, frame());
    markOut_ = markOut_ == f ? -1 : f;
    // The mirror case: the mark just set wins, and an in mark at or after it is dropped.
    if (markIn_ >= 0 && markOut_ >= 0 && markIn_ >= markOut_) markIn_ = -1;
}

void ReplayViewer::clearMarks() {
    markIn_ = markOut_ = -1;
}

float ReplayViewer::barFraction(long f) const {
    // A replay of one frame counts as a full bar, like the fill in showState(), and the division
    // by zero is avoided.
    if (frames() <= 1) return 1;
    return std::clamp(static_cast<float>(f) / static_cast<float>(frames() - 1), 0.0f, 1.0f);
}

void ReplayViewer::showMarks() {
    auto place = [this](const char* path, long from, long to) {
        GameObject* o = hud_->findChild(path);
        auto* rt = o ? o->getComponent<RectTransform>() : nullptr;
        if (!rt) return;
        o->setActive(from >= 0 && to >= 0);
        rt->anchorMin.x = barFraction(from);
        rt->anchorMax.x = barFraction(to);
    };
    // Passing -1 hides the object, so the span shows only when both marks are set. The ticks pass
    // one frame for both anchors.
    place("Bar/Marks/Span", markIn_ >= 0 && markOut_ >= 0 ? markIn_ : -1, markOut_);
    place("Bar/Ticks/In", markIn_, markIn_);
    place("Bar/Ticks/Out", markOut_, markOut_);
}

bool ReplayViewer::markButton(const std::string& objectPath) {
    if (!hud_) return false;
    for (const char* name : {"MarkButtons/In", "MarkButtons/Out", "MarkButtons/Clear"}) {
        GameObject* b = hud_->findChild(name);
        // Compares whole paths, so a click on an object elsewhere that happens to be called In or
        // Out is not taken for a mark button.
        if (!b || b->path() != objectPath) continue;
        std::string n = name;
        if (n.ends_with("In")) markIn();
        if (n.ends_with("Out")) markOut();
        if (n.ends_with("Clear")) clearMarks();
        return true;
    }
    return false;
}

bool ReplayViewer::markButtonAt(Vec2 screen) {
    auto* ui = engine_.system<UiSystem>();
    UIGraphic* hit = ui && hud_ ? ui->raycast(screen) : nullptr;
    // The ray may hit a graphic inside a button, so this climbs to the direct child of
    // MarkButtons, the object whose path markButton() knows.
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (o->parent() && o->parent()->name() == "MarkButtons") return markButton(o->path());
    return false;
}

CrashClip::Window ReplayViewer::clipWindow() const {
    // Marks set by hand come first. Without both, the window around the hardest hit needs a score
    // for each frame; failing that, the end of the run is taken, starting no earlier than 0.
    if (markIn_ >= 0 && markOut_ > markIn_) return {secondsAt(markIn_), secondsAt(markOut_)};
    if (replay_->scoreByFrame.size() == replay_->frames())
        return CrashClip::aroundHardestHit(*replay_, replay_->scoreByFrame);
    double total = replay_->seconds();
    return {std::max(0.0, total - (CrashClip::kBefore + CrashClip::kAfter)), total};
}

bool ReplayViewer::saveClip(const std::filesystem::path& file) {
    // One clip at a time. The empty path is what newClipPath() returns for a library that only
    // reads.
    if (!replay_ || savingClip() || file.empty()) return false;
    clip_ = clipWindow();
    clipFile_ = file;
    clipNext_ = 0;
    clipResult_.clear();
    writer_ = std::make_shared<AnimatedWebpWriter>(CrashClip::kWidth, CrashClip::kHeight,
                                                   CrashClip::kFps);
    capturing_ = true;
    paused_ = false;
    speed_ = 1;
    // Aims one frame before the window, so the first frame wanted is run and drawn normally rather
    // than passed undrawn in the catch-up.
    seek(std::max(0L, frameAt(clip_.from) - 1));
    return true;
}

void ReplayViewer::captureClipFrames() {
    auto* render = RenderSystem::current();
    // While a seek or restart is waiting, the picture still belongs to the old position.
    if (!capturing_ || !render || restartPending_ || seekTo_) return;
    double now = secondsAt(frame());
    int count = clip_.frames();
    // The clip has a fixed rate while the recorded frames vary in length: a long frame can cover
    // several clip times and is added once for each, and a short one may cover none.
    while (clipNext_ < count && clip_.from + clipNext_ / double(CrashClip::kFps) <= now) {
        // Counted before drawing, so a failed draw drops one picture instead of being retried on
        // later frames.
        ++clipNext_;
        if (!render->drawFrame()) continue;
        int w = 0, h = 0;
        std::vector<uint32_t> pixels = render->framePixels(w, h);
        writer_->addFrame(std::move(pixels), w, h);
    }
    // Also ends at the replay's last frame, so a window reaching past the end cannot keep the
    // capture open.
    if (clipNext_ < count && frame() + 1 < frames()) return;
    // The last frame is in: the worker finishes the file while the game goes on.
    capturing_ = false;
    // The worker owns a share of the writer and a copy of the path and uses nothing else of the
    // viewer.
    finishing_ = std::async(std::launch::async, [writer = writer_, file = clipFile_] {
        std::string error;
        return writer->finish(file, error) ? std::string() : error;
    });
    writer_.reset();
}

void ReplayViewer::pollClip() {
    // Looks without waiting. get() leaves the future invalid, so each result is handled once
    // although both render() and showState() poll.
    if (!finishing_.valid() ||
        finishing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    std::string error = finishing_.get();
    // clipStatus() recognises success by the leading "saved ", so the two places have to change
    // together.
    clipResult_ = error.empty() ? "saved " + clipFile_.string() : error;
    clipShownUntil_ = std::chrono::steady_clock::now() + kClipResultShown;
    if (!error.empty()) logError("crash clip: " + error);
}

std::string ReplayViewer::clipStatus() const {
    if (capturing_ || finishing_.valid()) {
        int total = std::max(1, clip_.frames());
        int done = writer_ ? writer_->framesEncoded() : total;
        // Held at 99 until the file is finished: with the writer already handed over, `done`
        // equals `total` and would read 100.
        return "● CLIP " + std::to_string(std::min(99, done * 100 / total)) + "%";
    }
    if (!clipResult_.empty() && std::chrono::steady_clock::now() < clipShownUntil_)
        return clipResult_.rfind("saved ", 0) == 0 ? "CLIP SAVED ✓" : "CLIP FAILED";
    return {};
}

void ReplayViewer::panCamera(Vec2 pixels) {
    auto* render = RenderSystem::current();
    auto* cam = engine_.findObjectOfType<Camera>();
    if (!replay_ || !render || !cam) return;
    // While the free view is applied, the camera's size already includes the zoom, so the rig's
    // saved size is used to avoid counting it twice.
    float size = (rigPose_.saved ? rigPose_.size : cam->orthographicSize) * freeZoom_;
    // The orthographic size is half the view's height: size 5 in a 720 pixel frame is 10 / 720,
    // about 0.014 units a pixel.
    float worldPerPixel = 2 * size / static_cast<float>(render->frameHeight());
    // The camera moves against the drag so the scene follows the pointer; y keeps its sign because
    // screen y grows downwards.
    freeOffset_ += Vec2{-pixels.x, pixels.y} * worldPerPixel;
    freeCam_ = true;
}

void ReplayViewer::zoomCamera(float factor) {
    if (!replay_) return;
    freeZoom_ = std::clamp(freeZoom_ * factor, kMinZoom, kMaxZoom);
    freeCam_ = true;
}

// Drops the offset and zoom but does not touch the camera; restoreRigCamera() puts that back.
void ReplayViewer::followCamera() {
    freeCam_ = false;
    freeOffset_ = {};
    freeZoom_ = 1;
}

void ReplayViewer::applyFreeCamera() {
    auto* cam = engine_.findObjectOfType<Camera>();
    // With a pose already saved, the camera is in the free view, and saving again would take that
    // for the game's own pose.
    if (!freeCam_ || !cam || rigPose_.saved) return;
    Transform& t = cam->gameObject().transform();
    rigPose_ = {t.localPosition(), cam->orthographicSize, true};
    t.setLocalPosition(rigPose_.position + Vec3{freeOffset_.x, freeOffset_.y, 0});
    cam->orthographicSize = rigPose_.size * freeZoom_;
}

void ReplayViewer::restoreRigCamera() {
    if (!rigPose_.saved) return;
    // Cleared even when no camera is found, so an old pose is not applied to a later scene's
    // camera.
    rigPose_.saved = false;
    if (auto* cam = engine_.findObjectOfType<Camera>()) {
        cam->gameObject().transform().setLocalPosition(rigPose_.position);
        cam->orthographicSize = rigPose_.size;
    }
}

void ReplayViewer::render() {
    if (!replay_) return;
    // Applied before the capture, so a clip shows the free view as well.
    applyFreeCamera(); // drawn from here; put back before the next frame runs
    captureClipFrames();
    pollClip();
}

void ReplayViewer::shutdown() {
    restoreRigCamera();
    // The worker may still be writing the clip, so shutdown waits for it to finish.
    if (finishing_.valid()) finishing_.wait();
    // With a replay still on, no unload will bring the player's store back, so it is made current
    // here.
    if (replay_ && playerStore_) playerStore_->makeCurrent();
    sandbox_.reset();
    if (auto* input = engine_.system<InputSystem>()) input->setPlayback({});
    engine_.setFrameHold({});
}

} // namespace wr
