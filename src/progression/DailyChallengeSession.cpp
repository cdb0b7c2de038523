/*
 * Ends a challenge run by clearing its stored day once a scene other than the loading scene or the
 * challenge's own level is loaded.
 */
#include "progression/DailyChallengeSession.h"

#include "core/SceneNames.h"
#include "economy/Catalogue.h"
#include "platform/runtime/Engine.h"
#include "progression/DailyChallenge.h"

namespace wr {

void DailyChallengeSession::sceneLoaded() {
    if (DailyChallenge::kActiveDay.get().empty()) return;
    const std::string& scene = engine_.activeScene().name();
    if (scene == scenes::kLoading) return; // on the way to the challenge's level
    // A stored day that yields no challenge is cleared here too.
    if (!DailyChallenge::riddenNow(scene, Catalogue::current())) DailyChallenge::kActiveDay.set("");
}

void installDailyChallenge(Engine& engine, const LaunchOptions& /*options*/) {
    engine.addSystem<DailyChallengeSession>(engine);
}

} // namespace wr
