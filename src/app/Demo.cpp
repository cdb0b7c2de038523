/*
 * Plays a fixed level with a scripted input, one frame at a time, and prints a short summary.
 * While the run goes on, the event counts are watched for the first wall hit, and a picture is
 * requested a fixed number of frames later. The session is then finished, its report taken and the
 * summary built while the session still exists. Output and the exit status follow once it is gone.
 */
#include "app/Demo.h"

#include "app/App.h"
#include "app/ReportWriter.h"
#include "core/EventDispatcher.h"
#include "economy/DisplayNames.h"
#include "platform/ui/ScreenCapture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace wr {
namespace {

constexpr const char* kDemoLevel = "LV0";
constexpr const char* kDemoScript =
    "# the demo: hold the gas from half a second in\n0.5 press gas\n";
constexpr const char* kCrashPicture = "screenshots/demo-crash.png";
/// The picture is taken this long after the vehicle hits the wall: the rider is in the air.
constexpr long kFramesAfterCrash = 100;
// At most 7200 frames are played, so the demo stops even if the run never ends.
constexpr long kDemoFrameLimit = 60 * 60 * 2;
constexpr int kDemoFailed = 1;

// The process id in the name keeps two demos running at once from sharing a script. The temporary
// stream closes at the end of its statement, so the text is written out before a session reads the
// file.
std::filesystem::path writeDemoScript() {
    auto path = std::filesystem::temp_directory_path() /
                ("wreckride-demo-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << kDemoScript;
    return path;
}

// Stays true after the first hit because it tests a running count; the caller has to note the
// frame itself.
bool wallHit() {
    return EventDispatcher::postCounts()[static_cast<int>(EventID::OnCarCollisionWall)] > 0;
}

/// Runs the session to the end of the run, asking for the crash picture on the way.
std::string playDemo(GameSession& session) {
    std::string picture;
    long crashFrame = -1;
    for (long frame = 0; frame < kDemoFrameLimit && !RunSignal::hasEnded(); ++frame) {
        if (session.run(1, true) == 0) break; // stopped or told to quit
        // Only the first hit is recorded. If it is seen in frame 240, the picture is requested in
        // frame 340; a run that ends sooner gives no picture and an empty result.
        if (crashFrame < 0 && wallHit()) crashFrame = frame;
        if (crashFrame >= 0 && picture.empty() && frame == crashFrame + kFramesAfterCrash) {
            auto path = ScreenCapture::insideDataDirectory(kCrashPicture);
            // With an error code, a failure to create the folder does not throw and end the demo.
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!path.empty() && ScreenCapture::request(path)) picture = path.string();
        }
    }
    return picture;
}

std::string number(double v, const char* unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %s", v, unit);
    return buf;
}

} // namespace

std::string demoSummary(const nlohmann::json& r, const std::string& screenshot) {
    const auto& s = r.value("stats", nlohmann::json::object());
    // The report holds null for stats when there are no statistics, and value() throws on anything
    // but an object, so the type is tested first and 0 is used instead.
    auto num = [&](const char* key) { return s.is_object() ? s.value(key, 0.0) : 0.0; };
    std::string out = "Wreckride demo run\n";
    // People read the map's and the vehicle's names; the keys follow for the report's reader.
    auto named = [](const std::string& name, const std::string& key) {
        return name == key ? key : name + " (" + key + ")";
    };
    const std::string scene = r.value("scene", std::string("?"));
    const std::string vehicle = r.value("vehicle", std::string("?"));
    out += "  level      " + named(levelDisplayName(scene), scene) + "\n";
    out += "  vehicle    " + named(vehicleDisplayName(vehicle), vehicle) + "\n";
    out += "  air time   " + number(num("airTime"), "s") + "\n";
    out += "  height     " + number(num("maxHeight"), "m") + "\n";
    out += "  distance   " + number(num("maxDistance"), "m") + "\n";
    out += "  fractures  " + std::to_string(static_cast<int>(num("fracturesCount"))) + "\n";
    out += "  score      " + std::to_string(r.value("score", 0)) + "\n";
    out += "  gold       " + std::to_string(r.value("gold_before", 0)) + " -> " +
           std::to_string(r.value("gold_after", 0)) + "\n";
    out += screenshot.empty() ? "  (no picture of the crash could be saved)\n"
                              : "  the crash:  " + screenshot + "\n";
    out += "Run wreckride on a desktop to play; wreckride --help lists the options.\n";
    return out;
}

// The options are taken by value, so setting the demo's scene and script leaves the caller's copy
// unchanged.
int runDemo(LaunchOptions options, const std::string& reportFile, StopSignals* stop) {
    options.scene = kDemoLevel;
    auto script = writeDemoScript();
    options.inputScript = script.string();
    std::string picture, summary;
    nlohmann::json report;
    bool saved = false;
    int stoppedBy = 0;
    {
        // The inner scope destroys the session before its script is deleted. Whatever is needed
        // afterwards is copied to the variables outside.
        GameSession session(options);
        session.stopOn(stop);
        if (!session.start()) return kDemoFailed;
        picture = playDemo(session);
        // The run is finished before the report is taken, and the outcome is added to it as
        // "saved".
        saved = session.finish();
        report = session.report();
        report["saved"] = saved;
        summary = demoSummary(report, picture); // names come from the session's catalogue
        stoppedBy = session.stoppedBy();
    }
    std::error_code ec;
    std::filesystem::remove(script, ec);
    std::cout << summary;
    // With no report file requested there is nothing to write, which counts as success.
    bool written = reportFile.empty() || writeReport(reportFile, report);
    // A stop signal decides the status first, even when saving or writing failed.
    if (stoppedBy != 0) return stoppedStatus(stoppedBy);
    return saved && written ? 0 : kDemoFailed;
}

} // namespace wr
