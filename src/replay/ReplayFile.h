#pragma once
// The replay file: "WRREPLAY", a format number, a JSON header (what the run was played with
// and how it went), a binary body (clock values, settings, frame times, inputs) and a checksum.
#include "replay/Replay.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wr {

/// A replay read from bytes, or why it could not be.
struct ReplayLoad {
    std::optional<Replay> replay;
    std::string error; ///< "FILE: what is wrong" when `replay` is empty
};

class ReplayFile {
  public:
    static constexpr uint32_t kFormat = 1;
    /// The file name ending of replays.
    static constexpr const char* kExtension = ".wrreplay";

    /// The file's bytes.
    static std::string encode(const Replay& replay);
    /// Reads `bytes`; `name` names the source in the error.
    static ReplayLoad decode(const std::string& bytes, const std::string& name);
    /// Reads the file at `path`.
    static ReplayLoad load(const std::filesystem::path& path);
    /// Writes `replay` to `path` through a temporary file synced to the disk before it takes
    /// the name, so a crash never leaves half a file. False with `error` filled when it cannot.
    static bool save(const Replay& replay, const std::filesystem::path& path, std::string& error);
    /// Empty when this build can play `replay`; otherwise the reason, for the player.
    static std::string incompatibility(const Replay& replay);
};

} // namespace wr
