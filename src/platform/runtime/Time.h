#pragma once
// The engine's clocks. Scaled values follow the global time scale; real values do not.

namespace wr {

/// Default physics step in game seconds.
constexpr float kDefaultFixedDeltaTime = 0.02f;
/// Largest scaled frame time, so a hitch never becomes a huge physics catch-up.
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

struct Time {
    float deltaTime = 0;         ///< scaled seconds of this frame (fixed step inside physics)
    float unscaledDeltaTime = 0; ///< real seconds of this frame
    float smoothDeltaTime = 0;   ///< scaled frame time smoothed over recent frames
    double time = 0;             ///< scaled seconds since start
    double unscaledTime = 0;     ///< real seconds since start
    double fixedTime = 0;        ///< scaled seconds simulated by physics steps
    long frameCount = 0;         ///< frames started since start
    float timeScale = 1;         ///< global scale of game time; 0 pauses
    float fixedDeltaTime = kDefaultFixedDeltaTime; ///< physics step in scaled seconds
    bool inFixedStep = false;                      ///< true while physics-step moments run
};

/// The clock values a run depends on, so a replayed run can start from the very same sums.
struct ClockState {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    long frameCount = 0;
    float timeScale = 1;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float smoothDeltaTime = 0;
};

/// Source of real time: the system clock in windowed runs, a fixed step in tests.
class Clock {
  public:
    virtual ~Clock() = default;
    /// Real seconds elapsed since the previous call (the first call returns the frame step).
    virtual double advance() = 0;
};

/// Real time that advances by the same amount every frame, for reproducible runs.
class FixedClock : public Clock {
  public:
    explicit FixedClock(double frameSeconds = 1.0 / 60.0) : step_(frameSeconds) {}
    double advance() override { return step_; }
    void setStep(double frameSeconds) { step_ = frameSeconds; }

  private:
    double step_;
};

/// Wall-clock real time.
class SystemClock : public Clock {
  public:
    double advance() override;

  private:
    double last_ = -1;
};

} // namespace wr
