#pragma once
// The game's sound clips: WAV files of one folder, loaded by name on first use and kept.
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class ClipLibrary {
  public:
    explicit ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    /// Path of the file that holds clip `name`.
    std::filesystem::path fileOf(std::string_view name) const;
    /// The clip `name` (file "<name>.wav"), decoded once; nullptr when the file is missing
    /// or broken, reported by one error line naming the file (later requests stay quiet).
    AudioClipRef load(std::string_view name);
    /// Names of every ".wav" file in the folder, sorted by file name.
    std::vector<std::string> names() const;
    /// Every clip of the folder in name order; broken files are reported and left out.
    std::vector<AudioClipRef> loadAll();
    /// Forgets decoded clips and reported failures (tests that rewrite files).
    void clear() { cache_.clear(); }

  private:
    std::filesystem::path folder_;
    std::map<std::string, AudioClipRef, std::less<>> cache_; // nullptr: failed before
};

} // namespace wr
