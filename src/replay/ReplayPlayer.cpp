/*
 * Feeds one recorded run back through the engine's own frame callbacks. The first scene unload
 * puts the recorded clock, seed and start score in place and installs due() as the input source;
 * due() then hands out events by frame number until render() sees the last recorded frame and
 * calls finish(). The recorded settings are not loaded on this path, so loadSettings() has to be
 * called separately.
 */
#include "replay/ReplayPlayer.h"

#include "economy/LogicManager.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "race/CurrentScoreListener.h"
#include "replay/PlaybackSandbox.h"
#include "replay/ReplayLibrary.h"
#include "ui/maps/MapRules.h"

#include <cstdio>

namespace wr {
namespace {

// Zero-padded to 16 digits, so the buffer needs 17 bytes with the terminator. The recorder formats
// its hash the same way, and matches() compares the two as text.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool positional(InputEvent::Kind k) {
    return k == InputEvent::Kind::PointerMoved || k == InputEvent::Kind::PointerDown ||
           k == InputEvent::Kind::PointerUp || k == InputEvent::Kind::PointerMove;
}

} // namespace

ReplayPlayer::ReplayPlayer(Engine& engine, Replay replay, bool returnToLive)
    : engine_(engine), replay_(std::move(replay)), returnToLive_(returnToLive) {}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::shutdown() {
    if (auto* input = engine_.system<InputSystem>()) input->setPlayback({});
    sandbox_.reset();
}

void ReplayPlayer::loadSettings(const Replay& replay) {
    auto& store = SettingsStore::current();
    for (const auto& [key, value] : replay.settings) {
        if (auto* i = std::get_if<int32_t>(&value))
            store.setInt(key, *i);
        else if (auto* f = std::get_if<float>(&value))
            store.setFloat(key, *f);
        else
            store.setString(key, std::get<std::string>(value));
    }
}

void ReplayPlayer::loadRunStart(const Replay& replay) {
    LogicManager::instance()->CurrrentMap = maps::mapOfLevel(replay.level);
    CurrentScoreListener::numScore = replay.startScore;
}

long ReplayPlayer::frame() const {
    // With a clock recorded at count 100, engine count 101 is frame 0.
    return engine_.time().frameCount - replay_.clock.frameCount - 1;
}

void ReplayPlayer::sceneUnloaded() {
    if (started_) return;
    // The run's level is about to load: the same sums and draws as when it was recorded.
    started_ = true;
    // Every service is installed by now: the sandbox takes their place for the playback.
    sandbox_ = std::make_unique<PlaybackSandbox>(ReplayLibrary::current());
    loadRunStart(replay_);
    // due() works from frame(), which subtracts the recorded count, so the clock is restored
    // before the playback is installed.
    engine_.restoreClockState(replay_.clock);
    Random::seed(replay_.seed);
    if (auto* input = engine_.system<InputSystem>()) input->setPlayback([this] { return due(); });
}

InputEvent ReplayPlayer::scaled(InputEvent e) const {
    auto* render = RenderSystem::current();
    if (!render || !positional(e.kind) || replay_.frameWidth <= 0 || replay_.frameHeight <= 0)
        return e;
    int w = render->frameWidth(), h = render->frameHeight();
    // A press at x 640 recorded 1280 wide lands at 960 in a 1920 wide frame. Equal sizes skip the
    // arithmetic, which could round the position.
    if (w != replay_.frameWidth)
        e.at.x = e.at.x * static_cast<float>(w) / static_cast<float>(replay_.frameWidth);
    if (h != replay_.frameHeight)
        e.at.y = e.at.y * static_cast<float>(h) / static_cast<float>(replay_.frameHeight);
    return e;
}

std::vector<InputEvent> ReplayPlayer::due() {
    std::vector<InputEvent> out;
    long f = frame();
    // Relies on the inputs being in frame order; an event whose frame has already passed is still
    // delivered.
    while (nextInput_ < replay_.inputs.size() && replay_.inputs[nextInput_].frame <= f)
        out.push_back(scaled(replay_.inputs[nextInput_++].event));
    return out;
}

void ReplayPlayer::render() {
    // With 600 recorded frames this fires at frame 599, and finished_ keeps it from firing again.
    if (started_ && !finished_ && frame() + 1 >= static_cast<long>(replay_.frames())) finish();
}

void ReplayPlayer::finish() {
    finished_ = true;
    PhysicsWorld* world = PhysicsWorld::current();
    endStateHash_ = world ? hex(world->stateHash()) : "";
    // Without a return to live input, the sandbox stays in place until shutdown().
    if (!returnToLive_) return;
    sandbox_.reset(); // the live game writes as usual again
    if (auto* input = engine_.system<InputSystem>()) input->setPlayback({});
    engine_.setClock(std::make_unique<SystemClock>());
}

} // namespace wr
