#pragma once
// SIGINT, SIGTERM and SIGHUP as a request the frame loop reads, so a game told to stop still
// shuts down in order (progress saved, the report written). The signals are blocked in the
// thread that makes this object and in every thread it starts later, and wait in a signalfd:
// make it before any other thread starts.
#include <csignal>
#include <string>

namespace wr {

class StopSignals {
  public:
    /// Starts holding the stop signals back for received(). When that cannot be set up the
    /// signals keep their usual effect (and an error is logged).
    StopSignals();
    /// Gives the signals their usual effect back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The stop signal received so far (0 while none). After the first, the signals have their
    /// usual effect again: a second one ends a shutdown that hangs.
    int received();
    /// "SIGINT", "SIGTERM", "SIGHUP" (or "signal N").
    static std::string name(int signal);
    /// The signals held back: SIGINT, SIGTERM and SIGHUP.
    static sigset_t stopSet();

  private:
    void release();

    int fd_ = -1;
    int received_ = 0;
    sigset_t before_{};
};

} // namespace wr
