#pragma once
// Marks every level's first-time camera tour as seen in a data folder's store, for whole-run
// tests that are about the play of a level rather than its preview.
#include "economy/SettingsKeys.h"
#include "platform/settings/SqliteSettingsStore.h"

#include <filesystem>

namespace wr::test {

/// Build indexes of LV0 to LV14.
constexpr int kFirstLevelBuildIndex = 2;
constexpr int kLevelCount = 15;

inline void markToursSeen(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    SqliteSettingsStore store(dataDir / "settings.sqlite3", false);
    for (int i = 0; i < kLevelCount; ++i)
        store.setInt(Keys::CameraCenimatic_.key(kFirstLevelBuildIndex + i), 1);
    store.save();
}

} // namespace wr::test
