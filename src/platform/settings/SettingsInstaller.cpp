// Every engine of the game gets the settings store on disk, opened in the launch's data folder.
#include "platform/settings/SettingsInstaller.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/NullSettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace wr {

void installSettings(Engine& e, const LaunchOptions& o) {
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
}

} // namespace wr
