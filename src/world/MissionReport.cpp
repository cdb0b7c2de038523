// The headless report's account of the level world: how many enemies died and how many
// road-map steps the run completed.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "progression/roadmapmission.h"
#include "world/enemies/EnemyController.h"

namespace wr {
namespace {

[[maybe_unused]] const bool reported = ReportSections::add("world", [](nlohmann::json& r) {
    Engine* e = Engine::currentIfAny();
    int killed = 0;
    int steps = 0;
    if (e) {
        for (auto* enemy : e->findObjectsOfType<EnemyController>(true))
            if (enemy->isdeath) ++killed;
        if (auto* road = e->findObjectOfType<roadmapmission>(true)) steps = road->roadtype;
    }
    r["enemies_killed"] = killed;
    r["missions"] = steps;
});

} // namespace
} // namespace wr
