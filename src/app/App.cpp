#include "app/App.h"

#include "app/ClipExport.h"
#include "app/Composition.h"
#include "app/Demo.h"
#include "app/ReportWriter.h"

#include "core/EventDispatcher.h"
#include "core/SceneNames.h"
#include "editor/CustomLevels.h"
#include "editor/EditorSession.h"
#include "platform/clock/DateTime.h"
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

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace wr {
namespace {

constexpr long kDefaultHeadlessFrames = 600;
constexpr long kUntilEndFrameLimit = 60 * 60 * 5; // five minutes of game at 60 frames a second
/// More frames than this (about six months of game) is a typing error.
constexpr unsigned long long kMaxFrames = 1'000'000'000;
constexpr int kBadCommandLine = 2;
constexpr int kRunFailed = 1;
/// A run a stop signal ended (after its orderly shutdown) exits with this plus the signal's
/// number, as the shell reports a process the signal ended: 130, 143, 129.
constexpr int kStoppedBySignal = 128;

/// A decimal whole number of at most `max` (digits only: "010" is ten, not eight).
bool parseDecimal(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 10);
    if (ec != std::errc() || end != text.data() + text.size() || v > max) return false;
    out = v;
    return true;
}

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

int badCommandLine(const CLI::App& app, const std::string& what) {
    std::cerr << what << "\n" << app.help();
    return kBadCommandLine;
}

} // namespace

int stoppedStatus(int signal) {
    std::cerr << "stopped by " << StopSignals::name(signal) << "\n";
    return kStoppedBySignal + signal;
}

namespace {

bool hasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

} // namespace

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

int runApp(int argc, char** argv) {
    StopSignals stop; // first: every thread started from here on holds them back too
    CLI::App app{"Wreckride: a 2D physics crash game"};
    LaunchOptions opt;
    bool headless = false;
    long frames = -1;
    std::string framesText;
    std::string seedText;
    bool untilEnd = false;
    std::string report;
    std::string screenshot;
    std::string replay;
    std::string clip;
    std::string editFile;
    app.add_option("level", opt.levelFile, "Play this level file (a custom level)")
        ->check(CLI::ExistingFile);
    app.add_flag("--headless", headless, "Run without a window, as fast as possible");
    app.add_option("--scene", opt.scene, "Start in this scene");
    app.add_option("--frames", framesText, "Stop after N frames");
    app.add_flag("--until-end", untilEnd, "Stop when the run has ended");
    app.add_option("--report", report, "Write a JSON report to FILE");
    app.add_option("--input", opt.inputScript, "Replay a timed input script")
        ->check(CLI::ExistingFile);
    app.add_option("--replay", replay, "Play a recorded run (headless: check its end state)")
        ->check(CLI::ExistingFile);
    app.add_option("--export-clip", clip, "With --replay: write its crash clip (animated WebP)");
    auto* edit = app.add_option("--edit", editFile,
                                "Open the level editor (on FILE, a level file, when given)")
                     ->expected(0, 1);
    app.add_option("--screenshot", screenshot, "Save a PNG picture: FILE[@frame]");
    app.add_option("--seed", seedText, "Seed of the random generator");
    auto* dataDir = app.add_option("--data-dir", opt.dataDir,
                                   "Folder for settings and screenshots (an absolute path)");
    app.add_option("--ads", opt.ads, "Advert stand-in: ready, none, fail or skip")
        ->check(CLI::IsMember({"ready", "none", "fail", "skip"}));
    app.add_option("--clock", opt.wallClock, "Start the device clock at an ISO 8601 time")
        ->check([](const std::string& t) {
            return DateTime::parseIso(t) ? "" : "expected a time like 2026-12-24T09:00:00+01:00";
        });
    app.add_flag("--no-analytics", opt.noAnalytics, "Write no analytics events");
    app.add_flag("--mute", opt.mute, "No sound");
    app.add_flag("--fullscreen", opt.fullscreen, "Start in fullscreen");
    app.add_flag("--debug-physics", opt.debugPhysics, "Draw colliders, joints and contacts");
    app.set_version_flag("--version", std::string("wreckride ") + WR_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        std::cerr << app.help();
        return 2;
    }
    unsigned long long number = 0;
    if (!framesText.empty()) {
        if (!parseDecimal(framesText, kMaxFrames, number))
            return badCommandLine(app, "--frames: expected a whole number from 0 to " +
                                           std::to_string(kMaxFrames) + ", not \"" + framesText +
                                           "\"");
        frames = static_cast<long>(number);
    }
    if (!seedText.empty()) {
        if (!parseDecimal(seedText, std::numeric_limits<uint64_t>::max(), number))
            return badCommandLine(app, "--seed: expected a whole number, not \"" + seedText + "\"");
        opt.seed = number;
    }
    // The player's own store is used only when no folder is named: an empty or relative
    // name is a mistake, not a wish for the default.
    if (dataDir->count() > 0 && !std::filesystem::path(opt.dataDir).is_absolute())
        return badCommandLine(app, "--data-dir: expected an absolute folder path, not \"" +
                                       opt.dataDir + "\"");
    if (!screenshot.empty()) {
        auto at = screenshot.rfind('@');
        if (at != std::string::npos) {
            if (!parseDecimal(screenshot.substr(at + 1), kMaxFrames, number))
                return badCommandLine(app,
                                      "--screenshot: bad frame number in \"" + screenshot + "\"");
            opt.screenshotFrame = static_cast<long>(number);
            screenshot = screenshot.substr(0, at);
        }
        opt.screenshotFile = screenshot;
    }
    opt.headless = headless || !hasDisplay();
    if (!Resources::locate()) {
        logError(Resources::notFoundMessage());
        return kRunFailed;
    }
    if (!clip.empty()) {
        if (replay.empty()) {
            std::cerr << "--export-clip needs --replay FILE\n";
            return kBadCommandLine;
        }
        if (std::string why = exportClip(replay, clip, opt); !why.empty()) {
            std::cerr << "cannot write the clip: " << why << "\n";
            return kRunFailed;
        }
        std::cout << "clip written to " << clip << "\n";
        return 0;
    }
    if (!replay.empty()) {
        if (std::string why = replayLevelFile(replay, opt); !why.empty()) {
            std::cerr << "cannot play the replay: " << why << "\n";
            return kRunFailed;
        }
        if (std::string why = ReplayLaunch::prepare(replay, opt, frames); !why.empty()) {
            std::cerr << "cannot play the replay: " << why << "\n";
            return kRunFailed;
        }
    }
    bool editing = edit->count() > 0;
    if (editing) {
        if (!opt.scene.empty() || !replay.empty())
            return badCommandLine(app,
                                  "--edit: the editor opens alone, not with --scene or --replay");
        opt.scene = scenes::kEditor;
    }
    bool demo = !headless && !hasDisplay() && frames < 0 && !untilEnd && opt.scene.empty() &&
                opt.inputScript.empty() && replay.empty() && opt.levelFile.empty();
    if (demo) {
        std::cout << "No display found: playing a demo run headless." << std::endl;
        return runDemo(opt, report, &stop);
    }
    if (opt.headless && frames < 0 && !untilEnd) frames = kDefaultHeadlessFrames;
    if (untilEnd && frames < 0) frames = kUntilEndFrameLimit;

    GameSession session(opt);
    session.stopOn(&stop);
    if (editing && !editFile.empty()) {
        std::string why;
        if (!EditorSession::open(editFile, why)) {
            std::cerr << "cannot edit the level: " << why << "\n";
            return kRunFailed;
        }
    }
    if (!session.start()) return kRunFailed;
    if (!replay.empty() && !opt.headless) ReplayLaunch::startViewer(replay);
    session.run(frames, untilEnd);
    bool saved = session.finish();
    auto r = session.report();
    r["saved"] = saved;
    r["problems"] = RunProblems::list();
    bool written = true;
    if (!report.empty()) {
        written = writeReport(report, r);
    } else if (opt.headless) {
        nlohmann::json brief = r;
        brief.erase("log");
        std::cout << reportText(std::move(brief)) << "\n";
    }
    if (session.stoppedBy() != 0) return stoppedStatus(session.stoppedBy());
    if (!written) return kRunFailed;
    if (!replay.empty() && opt.headless) {
        if (std::string why = ReplayLaunch::verdict(r); !why.empty()) {
            std::cerr << "replay " << replay << ": " << why << "\n";
            return kRunFailed;
        }
        std::cout << "replay " << replay << ": the end state matches the recording\n";
    }
    return saved && RunProblems::list().empty() ? 0 : kRunFailed;
}

} // namespace wr
