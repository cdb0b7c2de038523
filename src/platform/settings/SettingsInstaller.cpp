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
        if (o.memorySettings) {
            e.addSystem<NullSettingsStore>(); // a replay never touches the player's store
            return;
        }
        std::filesystem::path dir = dataDirectory(o.dataDir);
        std::filesystem::path file = settingsFileIn(dir);
        DataFolderLock lock = dir.empty() ? DataFolderLock() : DataFolderLock(dir);
        auto& store = file.empty() ? e.addSystem<SqliteSettingsStore>(file)
                                   : e.addSystem<SqliteSettingsStore>(file, std::move(lock));
        store.writeInBackground(); // no frame waits for the disk
    });

} // namespace
} // namespace wr
