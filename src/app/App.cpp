#include "app/App.h"

#include "app/ClipExport.h"
#include "app/CommandLine.h"
#include "app/Composition.h"
#include "app/Demo.h"
#include "app/ReportWriter.h"

#include "core/EventDispatcher.h"
#include "editor/CustomLevels.h"
#include "editor/EditorSession.h"
#include "platform/input/InputSystem.h"
#include "platform/os/StopSignals.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RunProblems.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SettingsStore.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLaunch.h"
#include "ui/maps/MapRules.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace wr {
namespace {

constexpr long kDefaultHeadlessFrames = 600;
constexpr long kUntilEndFrameLimit = 60 * 60 * 5; // five minutes of game at 60 frames a second
constexpr int kRunFailed = 1;
/// A run a stop signal ended (after its orderly shutdown) exits with this plus the signal's
/// number, as the shell reports a process the signal ended: 130, 143, 129.
constexpr int kStoppedBySignal = 128;

/// A replay of a custom level plays on its level file: the one named at launch when it is the
/// replay's, else the one of the data folder's levels/ with the replay's hash. Empty when the
/// replay can play, else why not.
std::string replayLevelFile(const std::string& replay, LaunchOptions& opt) {
    ReplayLoad load = ReplayFile::load(replay);
    if (!load.replay) return load.error;
    std::string why =
        findReplayLevelFile(load.replay->level, dataDirectory(opt.dataDir), opt.levelFile);
    return why.empty() ? why : replay + ": " + why;
}

} // namespace

int stoppedStatus(int signal) {
    std::cerr << "stopped by " << StopSignals::name(signal) << "\n";
    return kStoppedBySignal + signal;
}

namespace {

// Looks only at the environment and opens no connection. A variable that is set but empty counts
// as no display.
bool hasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

} // namespace

// Seeding and the resets come before installAll, so that services start from this session's seed
// and not from signals of an earlier session. CurrentScoreListener::numScore is not reset here;
// callers that play several sessions and read it set it to 0 themselves.
GameSession::GameSession(LaunchOptions options) : options_(std::move(options)) {
    Random::seed(options_.seed);
    RunSignal::reset();
    RunProblems::reset();
    std::unique_ptr<Clock> clock;
    if (options_.headless)
        clock = std::make_unique<FixedClock>(options_.frameSeconds);
    else
        clock = std::make_unique<SystemClock>();
    engine_ = std::make_unique<Engine>(std::move(clock));
    installAll(*engine_, options_);
}

// The quit handlers run while the engine still exists, then the bus drops its listeners, and only
// then is the engine destroyed. Another order could let a handler or an event reach something
// already gone.
GameSession::~GameSession() {
    if (!engine_) return;
    for (auto& q : engine_->quitHandlers())
        q();
    if (auto* bus = EventDispatcher::InstanceIfExist()) bus->ClearAllListener();
    engine_.reset();
}

bool GameSession::start() {
    if (!options_.levelFile.empty()) {
        std::string error;
        std::string scene = openCustomLevel(*engine_, options_.levelFile, error);
        if (scene.empty()) {
            logError("cannot play the level file: " + error);
            return false;
        }
        return engine_->loadSceneNow(scene);
    }
    std::string scene = options_.scene;
    if (scene.empty()) scene = engine_->buildList().empty() ? "" : engine_->buildList().front();
    // A level named at launch starts as its map's play button starts it; a replay plays under
    // the settings it recorded.
    const MapsInfoScriptObjectAble* map =
        options_.replayFile.empty() ? maps::mapOfLevel(scene) : nullptr;
    if (map) maps::choose(*map);
    return engine_->loadSceneNow(scene);
}

long GameSession::run(long maxFrames, bool untilEnd) {
    auto t0 = std::chrono::steady_clock::now();
    long ran = 0;
    while ((maxFrames < 0 || ran < maxFrames) && !engine_->quitRequested()) {
        if (stop_ && stop_->received() != 0) {
            stoppedBy_ = stop_->received();
            break;
        }
        engine_->frame();
        ++ran;
        if (untilEnd && RunSignal::hasEnded()) break;
    }
    frames_ += ran;
    realSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return ran;
}

bool GameSession::finish() {
    if (auto* render = RenderSystem::current()) render->finishScreenshot();
    if (auto* input = engine_->system<InputSystem>()) input->finishScript();
    return SettingsStore::current().save();
}

nlohmann::json GameSession::report() const {
    nlohmann::json r;
    r["scene"] = engine_->activeScene().name();
    r["frames"] = frames_;
    r["game_seconds"] = engine_->time().time;
    r["real_seconds"] = realSeconds_;
    nlohmann::json events = nlohmann::json::object();
    auto& counts = EventDispatcher::postCounts();
    for (int i = 0; i < kEventCount; ++i)
        if (counts[i] > 0) events[std::string(eventName(static_cast<EventID>(i)))] = counts[i];
    r["events"] = events;
    if (stoppedBy_ != 0) r["stopped_by"] = StopSignals::name(stoppedBy_);
    ReportSections::fill(r);
    nlohmann::json lines = nlohmann::json::array();
    for (auto& l : LogCapture::lines()) {
        const char* prefix = l.level == LogLevel::Error     ? "error: "
                             : l.level == LogLevel::Warning ? "warning: "
                                                            : "";
        lines.push_back(prefix + l.text);
    }
    r["log"] = lines;
    return r;
}

namespace {

/// A launch without a display that names nothing to do plays the demo.
bool isDemo(const CommandLine& cl) {
    return !cl.headless && !hasDisplay() && cl.frames < 0 && !cl.untilEnd &&
           cl.launch.scene.empty() && cl.launch.inputScript.empty() && cl.replay.empty() &&
           cl.launch.levelFile.empty();
}

/// --export-clip: the replay's crash clip, written headless.
int exportClipCommand(const CommandLine& cl) {
    if (cl.replay.empty()) {
        std::cerr << "--export-clip needs --replay FILE\n";
        return kBadCommandLine;
    }
    if (std::string why = exportClip(cl.replay, cl.clip, cl.launch); !why.empty()) {
        std::cerr << "cannot write the clip: " << why << "\n";
        return kRunFailed;
    }
    std::cout << "clip written to " << cl.clip << "\n";
    return 0;
}

/// The session's report to --report FILE, or its summary on stdout when headless; false when
/// the file could not be written.
bool publishReport(const CommandLine& cl, nlohmann::json r) {
    if (!cl.report.empty()) return writeReport(cl.report, r);
    if (cl.launch.headless) {
        r.erase("log");
        std::cout << reportText(std::move(r)) << "\n";
    }
    return true;
}

/// The exit status of a finished session.
int sessionStatus(const CommandLine& cl, const GameSession& session, const nlohmann::json& r,
                  bool written) {
    if (session.stoppedBy() != 0) return stoppedStatus(session.stoppedBy());
    if (!written) return kRunFailed;
    if (!cl.replay.empty() && cl.launch.headless) {
        if (std::string why = ReplayLaunch::verdict(r); !why.empty()) {
            std::cerr << "replay " << cl.replay << ": " << why << "\n";
            return kRunFailed;
        }
        std::cout << "replay " << cl.replay << ": the end state matches the recording\n";
    }
    return r["saved"].get<bool>() && RunProblems::list().empty() ? 0 : kRunFailed;
}

/// A game session from the command line: run, finish, report.
int runSession(CommandLine& cl, StopSignals& stop) {
    if (cl.launch.headless && cl.frames < 0 && !cl.untilEnd) cl.frames = kDefaultHeadlessFrames;
    if (cl.untilEnd && cl.frames < 0) cl.frames = kUntilEndFrameLimit;
    GameSession session(cl.launch);
    session.stopOn(&stop);
    if (cl.edit && !cl.editFile.empty()) {
        std::string why;
        if (!EditorSession::open(cl.editFile, why)) {
            std::cerr << "cannot edit the level: " << why << "\n";
            return kRunFailed;
        }
    }
    if (!session.start()) return kRunFailed;
    if (!cl.replay.empty() && !cl.launch.headless) ReplayLaunch::startViewer(cl.replay);
    session.run(cl.frames, cl.untilEnd);
    bool saved = session.finish();
    auto r = session.report();
    r["saved"] = saved;
    r["problems"] = RunProblems::list();
    bool written = publishReport(cl, r);
    return sessionStatus(cl, session, r, written);
}

/// What the checked command line asks for: a clip, the demo or a session.
int dispatch(CommandLine& cl, StopSignals& stop) {
    cl.launch.headless = cl.headless || !hasDisplay();
    if (!Resources::locate()) {
        logError(Resources::notFoundMessage());
        return kRunFailed;
    }
    if (!cl.clip.empty()) return exportClipCommand(cl);
    if (!cl.replay.empty()) {
        if (std::string why = replayLevelFile(cl.replay, cl.launch); !why.empty()) {
            std::cerr << "cannot play the replay: " << why << "\n";
            return kRunFailed;
        }
        if (std::string why = ReplayLaunch::prepare(cl.replay, cl.launch, cl.frames);
            !why.empty()) {
            std::cerr << "cannot play the replay: " << why << "\n";
            return kRunFailed;
        }
    }
    if (isDemo(cl)) {
        std::cout << "No display found: playing a demo run headless." << std::endl;
        return runDemo(cl.launch, cl.report, &stop);
    }
    return runSession(cl, stop);
}

} // namespace

int runApp(int argc, char** argv) {
    StopSignals stop; // first: every thread started from here on holds them back too
    CommandLine commandLine;
    if (auto status = parseCommandLine(argc, argv, commandLine)) return *status;
    return dispatch(commandLine, stop);
}

} // namespace wr
