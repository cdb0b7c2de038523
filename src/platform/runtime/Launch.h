#pragma once
// How the game was started, and the hooks through which services join the headless report.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace wr {

class Engine;

struct LaunchOptions {
    bool headless = true; ///< no window; fixed frame time
    bool mute = false;
    bool fullscreen = false;
    std::string scene;          ///< start scene ("" = the first of the build list)
    std::string dataDir;        ///< settings and screenshots ("" = the user's data dir)
    std::string inputScript;    ///< --input FILE
    std::string screenshotFile; ///< --screenshot FILE
    long screenshotFrame = -1;  ///< frame of the screenshot (-1: the last frame)
    bool debugPhysics = false;  ///< draw colliders, joints and contacts
    std::string ads;            ///< --ads ready|none|fail|skip ("" = settings decide)
    uint64_t seed = 1;
    std::string wallClock;    ///< --clock: ISO 8601 time the device clock starts at ("" = system)
    bool noAnalytics = false; ///< --no-analytics: no analytics events are written
    double frameSeconds = 1.0 / 60.0; ///< real seconds per frame of a headless run
    bool memorySettings = false;      ///< settings in memory only (a replay never touches disk)
    std::string replayFile;           ///< --replay FILE: play this recorded run
    std::string levelFile;            ///< a custom level file to play (the command's argument)
};

/// Sections that game and services add to the headless JSON report.
class ReportSections {
  public:
    using Fn = std::function<void(nlohmann::json& report)>;
    static bool add(const char* name, Fn fn);
    static void fill(nlohmann::json& report);
};

/// Set by the game when a run's end-of-run step has run (for --until-end).
class RunSignal {
  public:
    static void runEnded() {
        ended() = true;
        ++endings();
    }
    static bool hasEnded() { return ended(); }
    static void reset() { ended() = false; }
    /// Runs ended since the process started (a recorder notices each end).
    static long endCount() { return endings(); }

  private:
    static long& endings() {
        static long n = 0;
        return n;
    }
    static bool& ended() {
        static bool e = false;
        return e;
    }
};

} // namespace wr
