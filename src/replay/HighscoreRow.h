#pragma once
// The stored fields of one highscore row (JSON beside the ranked table's score) and their
// reading: a field of the wrong type makes the row unreadable, never the game abort.
#include "replay/Replay.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace wr {

/// One row of a level's highscore table.
struct Highscore {
    int rank = 0;
    ReplayResult result;
    std::string vehicle;
    std::string date;
    std::string replayFile;     ///< file name in the replays folder ("" when it was lost)
    bool namedByPlayer = false; ///< the player renamed its replay: it outlives the row
};

class HighscoreRow {
  public:
    /// `fields` of a stored row as a highscore (rank 0). A missing field reads as its default;
    /// fields that are not an object, or a field of the wrong type or out of range, give no row
    /// and `problem` names the field.
    static std::optional<Highscore> read(const nlohmann::json& fields, std::string& problem);
    /// The fields stored for `row` (numbers that are not finite are stored as 0).
    static nlohmann::json fields(const Highscore& row);
};

} // namespace wr
