// Every engine of the game gets the settings store on disk, opened in the launch's data folder.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/NullSettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace wr {
namespace {

/// Early, so that the services installed after it can read settings.
constexpr int kSettingsInstallPriority = -100;

[[maybe_unused]] const bool installed =
    Installers::add(kSettingsInstallPriority, "settings", [](Engine& e, const LaunchOptions& o) {
        if (o.memorySettings)
            e.addSystem<NullSettingsStore>();
        else
            e.addSystem<SqliteSettingsStore>(settingsFileIn(dataDirectory(o.dataDir)));
    });

} // namespace
} // namespace wr
