#pragma once
// Screen capture requests: the game asks for a picture file, the renderer serves the request.
// Without a renderer the request is only logged.
#include <filesystem>
#include <functional>
#include <string>

namespace wr {

struct LaunchOptions;

class ScreenCapture {
  public:
    /// Saves the next presented frame as a PNG at `path` (absolute). False when refused.
    using Handler = std::function<bool(const std::filesystem::path& path)>;

    /// Asks for a capture at `path`; the null version logs the request and returns false.
    static bool request(const std::filesystem::path& path);
    /// Installs the renderer's handler (an empty one restores the null version); hands back
    /// the one it replaces.
    static Handler setHandler(Handler handler);

    /// The user's data directory, as every file of the game finds it: --data-dir when given,
    /// else the data folder of `userFolder` (empty when no home is known).
    static std::filesystem::path dataDirectory();
    /// Takes the data directory from the launch options (called when an engine is set up).
    static void configure(const LaunchOptions& options);
    /// `relative` inside the data directory; empty (with an error line) when it would leave it
    /// (absolute, "..", or empty) or when no data directory is known.
    static std::filesystem::path insideDataDirectory(const std::string& relative);
};

} // namespace wr
