/*
 * Builds a Replay out of the engine's frame callbacks. sceneUnloaded() keeps the start state,
 * sceneLoaded() opens a recording from it when the scene is a level, and the input tap,
 * inputSnapshot() and render() then append events, frame times and scores. When render() sees that
 * the count of run ends has grown, finish() fills in the result and passes the replay to the
 * listeners. current_ holds a value just while a run is being recorded, and the callbacks that
 * append test it first.
 */
#include "replay/ReplayRecorder.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Random.h"
#include "progression/DailyChallenge.h"
#include "race/CurrentScoreListener.h"
#include "race/RaceStatsManager.h"
#include "replay/ContentVersion.h"
#include "run/GameManager.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace wr {
namespace {

constexpr std::string_view kEquippedSkinSuffix = "Equiped";

// UTC in a fixed-width form, so dates compared as text are also in time order.
std::string utcNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The playback compares its own hash with this text, so both sides must keep the same 16-digit
// lower-case form.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

/// The skin marked equipped in the settings ("<skin>Equiped" = 1).
std::string equippedSkin(const std::map<std::string, SettingValue, std::less<>>& settings) {
    // "RedEquiped" = 1 gives "Red". A key that is just the suffix is passed over, since it would
    // name no skin; if several skins are marked, the first in key order wins.
    for (const auto& [key, value] : settings) {
        const int32_t* on = std::get_if<int32_t>(&value);
        if (on && *on == 1 && key.size() > kEquippedSkinSuffix.size() &&
            key.ends_with(kEquippedSkinSuffix))
            return key.substr(0, key.size() - kEquippedSkinSuffix.size());
    }
    return {};
}

/// The day of the daily challenge a run of `level` with `settings` rides ("" for none).
std::string challengeDay(const std::string& level,
                         const std::map<std::string, SettingValue, std::less<>>& settings) {
    auto it = settings.find(DailyChallenge::kActiveDay.key);
    const std::string* day = it == settings.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (!day) return {};
    auto challenge = DailyChallenge::ridden(level, *day, Catalogue::current());
    return challenge ? challenge->day : std::string();
}

bool isLevel(const std::string& scene) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return scene.rfind(GameManager::kLevelPrefix, 0) == 0;
}

} // namespace

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {
    if (auto* input = engine_.system<InputSystem>())
        input->setTap([this](const InputEvent& e) {
            // Events outside a recording are dropped, which also keeps frameIndex() from reading
            // an empty current_.
            if (current_) current_->inputs.push_back({frameIndex(), e});
        });
}

ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::shutdown() {
    // The engine's systems are still all alive here, not in the destructor.
    if (auto* input = engine_.system<InputSystem>()) input->setTap({});
}

// Needs a recording in progress. The numbering matches ReplayPlayer::frame(): a clock kept at
// count 100 makes count 101 frame 0.
uint32_t ReplayRecorder::frameIndex() const {
    return static_cast<uint32_t>(engine_.time().frameCount - current_->clock.frameCount - 1);
}

// A run still being recorded when its scene goes is discarded and never reaches the listeners.
void ReplayRecorder::sceneUnloaded() {
    // Before the new scene's objects exist: what they will start from.
    current_.reset();
    start_ = {engine_.clockState(), Random::state(), SettingsStore::current().values()};
}

void ReplayRecorder::sceneLoaded() {
    if (!suspended_ && isLevel(engine_.activeScene().name())) begin();
}

void ReplayRecorder::begin() {
    Replay r;
    r.gameVersion = WR_VERSION;
    r.contentVersion = ContentVersion::current();
    r.level = engine_.activeScene().name();
    r.date = utcNow();
    if (auto* render = RenderSystem::current()) {
        r.frameWidth = render->frameWidth();
        r.frameHeight = render->frameHeight();
    }
    r.clock = start_.clock;
    r.seed = start_.seed;
    r.startScore = CurrentScoreListener::numScore;
    r.settings = start_.settings;
    r.skin = equippedSkin(r.settings);
    r.challenge = challengeDay(r.level, r.settings);
    current_ = std::move(r);
    // The count of run ends is compared with this baseline, so ends of earlier runs do not close
    // the new recording.
    endsAtStart_ = RunSignal::endCount();
}

void ReplayRecorder::inputSnapshot() {
    if (current_) current_->frameTimes.push_back(engine_.realFrameSeconds());
}

void ReplayRecorder::render() {
    if (!current_) return;
    // Added before the end check, so the frame that ends the run has its score too. The viewer
    // uses these scores for choosing a clip only when there is one for each frame.
    current_->scoreByFrame.push_back(CurrentScoreListener::numScore);
    if (RunSignal::endCount() > endsAtStart_) finish();
}

void ReplayRecorder::fillEnd(Replay& r) const {
    PhysicsWorld* world = PhysicsWorld::current();
    // Taken in the render callback, the same point of the frame at which ReplayPlayer takes the
    // hash it compares with this one.
    r.endStateHash = world ? hex(world->stateHash()) : "";
    GameManager* gm = GameManager::_instance.get();
    if (gm && gm->Car) r.vehicle = gm->Car->name();
    // A negative scoreAtEnd() is not used as a score; the live counter is taken instead, as it is
    // when there is no GameManager.
    r.result.score =
        gm && gm->scoreAtEnd() >= 0 ? gm->scoreAtEnd() : CurrentScoreListener::numScore;
    if (RaceStatsManager* stats = RaceStatsManager::Instance()) {
        r.result.distance = stats->currentRaceStats.maxDistance;
        r.result.airTime = stats->currentRaceStats.airTime;
        r.result.fractures = stats->currentRaceStats.fracturesCount;
    }
    // Both wall values are read from the settings as they are at the end of the run, not from the
    // copy taken at its start.
    r.wallOnBridge = Keys::ishaswall.get() != 0;
    r.wallRate = Keys::RateBigWall.get();
}

void ReplayRecorder::finish() {
    fillEnd(*current_);
    last_ = std::move(current_);
    // A moved-from optional still holds a value, so without the reset recording() would stay true
    // and the next frame would append to an emptied replay.
    current_.reset();
    for (auto& l : listeners_)
        l(*last_);
}

} // namespace wr
