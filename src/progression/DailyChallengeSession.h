#pragma once
// Ends a daily challenge when the game leaves it: any scene but the challenge's level (and the
// loading scene on the way there) clears the setting that marks a challenge run, so the next
// ordinary run rides the player's own vehicle and skin again.
#include "platform/runtime/EngineSystem.h"

namespace wr {

class Engine;
struct LaunchOptions;

class DailyChallengeSession : public EngineSystem {
  public:
    explicit DailyChallengeSession(Engine& engine) : engine_(engine) {}

    void sceneLoaded() override;

  private:
    Engine& engine_;
};

/// Adds the daily challenge's session to `engine`.
void installDailyChallenge(Engine& engine, const LaunchOptions& options);

} // namespace wr
