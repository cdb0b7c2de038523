#pragma once
// Level files: a custom level as JSON ("format" 1, the content version it was made with, the
// record and the pieces). A level file may come from anyone, so reading validates every field
// against the palette's limits and refuses anything else, naming the file, the piece and the
// field; nothing here throws on bad input. Writing validates first and replaces the file in
// one durable write.
#include "editor/LevelDocument.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wr {

struct LevelFileLimits {
    static constexpr int kFormat = 1;                  ///< the format this game reads and writes
    static constexpr size_t kMaxBytes = 1 << 20;       ///< a level file's size
    static constexpr int kMaxNesting = 8;              ///< arrays and objects inside each other
    static constexpr size_t kMaxPieces = 1024;         ///< pieces of every kind together
    static constexpr size_t kMaxName = 40;             ///< characters of a level's name
    static constexpr double kMinX = -60, kMaxX = 1000; ///< where pieces may stand (metres)
    static constexpr double kMinY = -400, kMaxY = 400;
    static constexpr double kMaxAngle = 360;     ///< degrees either way
    static constexpr double kMaxDistance = 1000; ///< metres a goal or step may ask for
    static constexpr double kMaxCount = 64;      ///< enemies a goal or step may ask for
};

/// What reading a level file gives besides the document.
struct LevelFileInfo {
    std::string contentVersion; ///< the game content the file was made with
    std::string hash;           ///< 16 hex digits over the file's bytes (levelFileHash)
};

/// The first fault of `doc` against the palette's limits ("pieces[2] (crate): scale: ..."),
/// empty when it is a valid level.
std::string levelProblem(const LevelDocument& doc);

/// Parses and validates level-file text; `file` names it in the error ("FILE: FIELD: what").
/// False, with `error` set and `out` untouched, on any fault.
bool parseLevelText(std::string_view text, const std::string& file, LevelDocument& out,
                    LevelFileInfo& info, std::string& error);
/// Reads `path` (at most kMaxBytes) and parses it as parseLevelText() does.
bool readLevelFile(const std::filesystem::path& path, LevelDocument& out, LevelFileInfo& info,
                   std::string& error);

/// The file text of a valid `doc`, made with content `contentVersion`: the same document always
/// gives the same bytes (keys sorted, numbers in their shortest exact form).
std::string levelFileText(const LevelDocument& doc, const std::string& contentVersion);
/// Validates `doc` and writes it to `path` in one durable write (folders made); false with
/// `error` naming the file and the fault, leaving any old file as it was.
bool writeLevelFile(const std::filesystem::path& path, const LevelDocument& doc,
                    const std::string& contentVersion, std::string& error);

/// 16 hex digits over `bytes`: what replays and highscores of a custom level carry.
std::string levelFileHash(std::string_view bytes);

/// The folder of custom levels inside the data folder.
std::filesystem::path levelsFolder(const std::filesystem::path& dataDir);

} // namespace wr
