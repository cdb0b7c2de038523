#pragma once
// The application shell: command line, window or headless loop, report, shutdown.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"

#include <memory>
#include <string>

namespace wr {

class StopSignals;

/// Parses the command line and runs the game; returns the process exit status.
int runApp(int argc, char** argv);

/// The exit status of a run that stop signal `signal` ended, after its orderly shutdown
/// (128 + the signal's number); says so on stderr.
int stoppedStatus(int signal);

/// One game session: an engine with every service installed and the start scene loaded.
class GameSession {
  public:
    explicit GameSession(LaunchOptions options);
    ~GameSession();
    Engine& engine() { return *engine_; }
    const LaunchOptions& options() const { return options_; }
    /// Loads the start scene; false when it cannot be loaded.
    bool start();
    /// Runs frames until `maxFrames` (when >= 0), a quit request, or the end of a run when
    /// `untilEnd`. Returns the frames run.
    long run(long maxFrames, bool untilEnd);
    /// Ends the launch's work: the --screenshot if not yet taken, the --input script's steps
    /// never reached noted as a problem, and a save of the settings. True when every setting
    /// reached the store's file.
    bool finish();
    /// The JSON report of the session so far.
    nlohmann::json report() const;
    /// Ends run() before the next frame once `signals` received a stop signal.
    void stopOn(StopSignals* signals) { stop_ = signals; }
    /// The stop signal that ended run() (0 when none did).
    int stoppedBy() const { return stoppedBy_; }

  private:
    LaunchOptions options_;
    std::unique_ptr<Engine> engine_;
    long frames_ = 0;
    double realSeconds_ = 0;
    bool shutDown_ = false;
    StopSignals* stop_ = nullptr;
    int stoppedBy_ = 0;
};

} // namespace wr
