#pragma once
// Marks every level's first-time camera tour as seen in a data folder's store, for whole-run
// tests that are about the play of a level rather than its preview.
#include "economy/SettingsKeys.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/BuildList.h"

#include <filesystem>

namespace wr::test {

/// Every level of the build list has its tour seen in the store of `dataDir`.
inline void markToursSeen(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    SqliteSettingsStore store(dataDir / "settings.sqlite3", false);
    for (const auto& level : buildListLevels())
        store.setInt(Keys::CameraCenimatic_.key(level.buildIndex), 1);
    store.save();
}

} // namespace wr::test
