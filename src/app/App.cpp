#include "app/App.h"

#include "app/Composition.h"
#include "app/Demo.h"

#include "core/EventDispatcher.h"
#include "platform/clock/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Resources.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace wr {
namespace {

constexpr long kDefaultHeadlessFrames = 600;
constexpr long kUntilEndFrameLimit = 60 * 60 * 5; // five minutes of game at 60 frames a second

bool hasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

} // namespace

GameSession::GameSession(LaunchOptions options) : options_(std::move(options)) {
    Random::seed(options_.seed);
    RunSignal::reset();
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
    std::string scene = options_.scene;
    if (scene.empty()) scene = engine_->buildList().empty() ? "" : engine_->buildList().front();
    return engine_->loadSceneNow(scene);
}

long GameSession::run(long maxFrames, bool untilEnd) {
    auto t0 = std::chrono::steady_clock::now();
    long ran = 0;
    while ((maxFrames < 0 || ran < maxFrames) && !engine_->quitRequested()) {
        engine_->frame();
        ++ran;
        if (untilEnd && RunSignal::hasEnded()) break;
    }
    frames_ += ran;
    realSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return ran;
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
    CLI::App app{"Wreckride: a 2D physics crash game"};
    LaunchOptions opt;
    bool headless = false;
    long frames = -1;
    bool untilEnd = false;
    std::string report;
    std::string screenshot;
    app.add_flag("--headless", headless, "Run without a window, as fast as possible");
    app.add_option("--scene", opt.scene, "Start in this scene");
    app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_flag("--until-end", untilEnd, "Stop when the run has ended");
    app.add_option("--report", report, "Write a JSON report to FILE");
    app.add_option("--input", opt.inputScript, "Replay a timed input script")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", screenshot, "Save a PNG picture: FILE[@frame]");
    app.add_option("--seed", opt.seed, "Seed of the random generator");
    app.add_option("--data-dir", opt.dataDir, "Folder for settings and screenshots");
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
    if (!screenshot.empty()) {
        auto at = screenshot.rfind('@');
        if (at != std::string::npos) {
            try {
                opt.screenshotFrame = std::stol(screenshot.substr(at + 1));
            } catch (...) {
                std::cerr << "--screenshot: bad frame number in \"" << screenshot << "\"\n"
                          << app.help();
                return 2;
            }
            screenshot = screenshot.substr(0, at);
        }
        opt.screenshotFile = screenshot;
    }
    opt.headless = headless || !hasDisplay();
    if (!Resources::locate()) {
        logError(Resources::notFoundMessage());
        return 1;
    }
    bool demo = !headless && !hasDisplay() && frames < 0 && !untilEnd && opt.scene.empty() &&
                opt.inputScript.empty();
    if (demo) {
        std::cout << "No display found: playing a demo run headless." << std::endl;
        return runDemo(opt, report);
    }
    if (opt.headless && frames < 0 && !untilEnd) frames = kDefaultHeadlessFrames;
    if (untilEnd && frames < 0) frames = kUntilEndFrameLimit;

    GameSession session(opt);
    if (!session.start()) return 1;
    session.run(frames, untilEnd);
    auto r = session.report();
    if (!report.empty()) {
        std::ofstream out(report);
        if (!out) {
            logError("cannot write the report to " + report);
            return 1;
        }
        out << r.dump(2) << "\n";
    } else if (opt.headless) {
        nlohmann::json brief = r;
        brief.erase("log");
        std::cout << brief.dump(2) << "\n";
    }
    return 0;
}

} // namespace wr
