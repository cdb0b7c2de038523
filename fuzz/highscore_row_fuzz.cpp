// Highscore rows: any bytes as a row's stored fields read as a highscore or as a named problem,
// never an exception; a row that reads is written and read back to the same values.
#include "FuzzSupport.h"
#include "platform/settings/RankedTable.h"
#include "replay/HighscoreRow.h"

#include <cstdlib>

namespace {

bool same(const wr::Highscore& a, const wr::Highscore& b) {
    return a.result.score == b.result.score && a.result.distance == b.result.distance &&
           a.result.airTime == b.result.airTime && a.result.fractures == b.result.fractures &&
           a.vehicle == b.vehicle && a.date == b.date && a.replayFile == b.replayFile &&
           a.namedByPlayer == b.namedByPlayer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::fuzz::quietLog();
    nlohmann::json fields = wr::RankedTable::parseFields(wr::fuzz::asText(data, size));
    std::string problem;
    std::optional<wr::Highscore> row = wr::HighscoreRow::read(fields, problem);
    if (!row) {
        if (problem.empty()) std::abort(); // an unreadable row always says why
        return 0;
    }
    // Stored as the table stores it: invalid UTF-8 replaced, so the text always parses back.
    std::string stored = wr::HighscoreRow::fields(*row).dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::optional<wr::Highscore> back =
        wr::HighscoreRow::read(wr::RankedTable::parseFields(stored), problem);
    if (!back || !same(*row, *back)) std::abort();
    return 0;
}
