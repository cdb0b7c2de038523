#pragma once
// The game's sound clips: WAV files of one folder, loaded by name on first use and kept. A
// preload decodes the whole folder on a worker thread, so a scene can have its sounds ready
// before play without waiting for them at start-up.
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavReader.h"

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class ClipLibrary {
  public:
    explicit ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;
    ~ClipLibrary();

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
    /// Starts decoding every clip of the folder on a worker thread (once; later calls do
    /// nothing). Until it is done, load() decodes what it is asked for itself; its results
    /// join the library at the first request after it finished, or when loadAll() waits.
    void preloadAll();
    /// True while a preload runs or waits to be taken in.
    bool preloading() const { return preload_.valid(); }
    /// True when load(name) would not decode on the calling thread while a preload runs:
    /// the clip is in (decoded or failed), or no preload is running.
    bool ready(std::string_view name);
    /// Forgets decoded clips and reported failures (tests that rewrite files).
    void clear();

  private:
    struct Decoded {
        std::string name;
        std::string file;
        WavResult result;
    };
    /// Takes in a finished preload (waiting for it when `wait`).
    void adoptPreload(bool wait);
    void remember(const std::string& name, const std::string& file, WavResult r);

    std::filesystem::path folder_;
    std::future<std::vector<Decoded>> preload_;
    bool preloadStarted_ = false;
    std::map<std::string, AudioClipRef, std::less<>> cache_; // nullptr: failed before
};

} // namespace wr
