#pragma once
// Whole-file writes that survive a crash or a power cut: the new bytes go to "<file>.part",
// reach the disk, and only then take the file's name; the folder's entry is synced after.
#include <filesystem>
#include <string>
#include <string_view>

namespace wr {

class DurableFile {
  public:
    /// The ending of a file still being written (left behind only by a kill).
    static constexpr const char* kPartSuffix = ".part";

    /// Writes `bytes` to `path` through "<path>.part", synced before the rename and the folder
    /// synced after it (where the file system can), so `path` holds the old file or the whole
    /// new one. False with `error` (naming the file) when it cannot; the part file is then
    /// removed.
    static bool write(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);
    /// Removes the part files a kill left in `folder` (not its subfolders); the number removed.
    static int removeLeftovers(const std::filesystem::path& folder);
};

} // namespace wr
