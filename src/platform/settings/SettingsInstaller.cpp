// Every engine of the game gets the settings store on disk, opened in the launch's data folder.
#include "platform/settings/SettingsInstaller.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace wr {

void installSettings(Engine& e, const LaunchOptions& o) {
    auto& store = e.addSystem<SqliteSettingsStore>(settingsFileIn(dataDirectory(o.dataDir)));
    store.writeInBackground(); // no frame waits for the disk
}

} // namespace wr
