#pragma once
// The player's replays in the data directory (replays/) and the local highscores. Each level
// keeps its ten best runs (score, distance, air time, fractures, vehicle, date) in the
// "highscores" table beside the settings, each with its replay, so the best run of every level
// is kept by itself; any run can also be saved by hand. One transaction per run, written where
// the settings' saves go (their writer thread in a game), so a run's end never waits for the
// disk: until it is written the run is listed from memory.
#include "platform/runtime/EngineSystem.h"
#include "platform/settings/RankedTable.h"
#include "replay/HighscoreRow.h"
#include "replay/Replay.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace wr {

/// A replay file of the folder with its header, or why it cannot be read.
struct ReplayEntry {
    std::string file; ///< file name in the replays folder
    std::optional<Replay> replay;
    std::string error;
};

class ReplayLibrary : public EngineSystem {
  public:
    static constexpr size_t kHighscoresPerLevel = 10;
    static constexpr const char* kFolder = "replays";
    static constexpr const char* kTable = "highscores";
    static constexpr const char* kClipFolder = "clips";
    static constexpr size_t kMaxName = 40; ///< characters of a new name, without the extension

    /// The library in `dataDir` (its replays/ folder and the settings file's table), current
    /// from now on. Rows that cannot be read are passed over, so they never stop a run. With a
    /// `readOnlyReason` it only reads: every write is refused with an error line giving that
    /// reason (another instance holds the folder, a replay is playing).
    explicit ReplayLibrary(const std::filesystem::path& dataDir, std::string readOnlyReason = {});
    ~ReplayLibrary() override;

    /// Settles the folder at the start of the game that holds it: rows that cannot be read
    /// move to the table's kept rows (so they no longer rank), unfinished (.part) replay and
    /// clip files a kill left are removed, and a replay saved for the highscores whose row was
    /// never written is ranked again (its file removed when it does not enter the top ten, as
    /// the run would have done). A replay a row lists, one the player saved or named, and one
    /// that cannot be read are never removed.
    void tidyUp();

    /// The library of the running game, if any.
    static ReplayLibrary* current();
    /// The highscore table a run goes into: its level's, or its daily challenge day's own
    /// ("daily-YYYY-MM-DD").
    static std::string tableOf(const Replay& replay);
    /// Becomes the library current() returns (the player's again after a replay's view).
    void makeCurrent();
    /// The data folder the library lives in.
    std::filesystem::path dataDir() const { return folder_.parent_path(); }
    /// Why nothing is written through this library ("" when it writes).
    const std::string& readOnlyReason() const { return readOnly_; }

    /// A finished run: ranked, its replay kept while it is in the level's top ten. The row is
    /// written where the settings' saves go; the rank is worked out at once from the rows.
    /// Returns its rank (0 when it did not enter).
    int runRecorded(const Replay& replay);
    /// The last run recorded in this game.
    const std::optional<Replay>& lastRun() const { return last_; }
    /// Rank the last run reached (0: none).
    int lastRank() const { return lastRank_; }
    /// Runs recorded so far in this game (screens refresh when it changes).
    long runsRecorded() const { return runsRecorded_; }
    /// Saves the last run under its own name; the file name, or "" (with an error line).
    std::string saveLastRun();

    /// The level's (or a table's, see tableOf) highscores, best first.
    std::vector<Highscore> highscores(const std::string& level) const;
    /// The best run's replay file of `level` (empty when there is none).
    std::filesystem::path bestReplay(const std::string& level) const;
    /// Every replay in the folder, newest first.
    std::vector<ReplayEntry> list() const;
    /// Where a new clip of `replay` goes: clips/ beside replays/, a name not taken yet (empty,
    /// with an error line, when the library only reads).
    std::filesystem::path newClipPath(const Replay& replay) const;
    /// Full path of a file name of the folder; empty when `name` is not a plain file name.
    std::filesystem::path pathOf(const std::string& name) const;
    /// The name a player sees: a file name without the replay extension.
    static std::string nameOf(const std::string& file);
    /// Why replay `from` cannot be renamed `to` (with or without the extension), in words for
    /// the player; "" when it can.
    std::string renameProblem(const std::string& from, const std::string& to) const;
    /// Renames a replay in the folder; false (with an error line) when it cannot. A highscore
    /// row's replay keeps its row and is no longer deleted when the row drops out.
    bool rename(const std::string& from, const std::string& to);
    /// Deletes a replay of the folder; false (with an error line) when it cannot.
    bool remove(const std::string& name);

    /// Logs on the frame thread why a run written in the background was not ranked.
    void presentation() override;

  private:
    /// Runs ranked but not written yet, and the connection that writes them (used by one
    /// thread at a time: whichever runs the write). Shared with the queued writes, which may
    /// outlive the library.
    struct Unwritten {
        std::unique_ptr<RankedTable> table;
        std::mutex writing;       ///< held by a write and by a rename, so neither misses the other
        mutable std::mutex lists; ///< guards rows and failures
        std::vector<std::pair<long, RankedRow>> rows; ///< by ticket
        std::vector<std::string> failures;            ///< logged on the frame thread
        long nextTicket = 0;
    };
    /// The rows of `level`, written and unwritten, best first.
    std::vector<RankedRow> rowsOf(const std::string& level) const;
    /// Ranks `replay`, kept in `file`, where the settings' saves go; the rank it will have.
    int rankInBackground(const Replay& replay, const std::string& file);
    /// Writes unwritten row `ticket` and removes the replays it pushes out of the top ten.
    static void write(Unwritten& u, long ticket, const std::filesystem::path& folder);
    /// Rows that kept `from` keep it under its new name `to`, now the player's own.
    void keepRenamedInHighscores(const std::string& from, const std::string& to);
    std::string saveUnique(const Replay& replay, const std::string& prefix);
    void keepUnreadableRowsAside();
    /// Ranks `replay`, kept in `file`, and removes the replays pushed out of the top ten.
    int rank(const Replay& replay, const std::string& file);
    /// Highscore replays no row lists ranked again; the number ranked.
    int rankOrphans();
    /// True (with an error line naming `what`) when the library only reads.
    bool refuses(const std::string& what) const;

    std::filesystem::path folder_;
    std::string readOnly_;
    RankedTable table_;
    std::shared_ptr<Unwritten> unwritten_ = std::make_shared<Unwritten>();
    std::optional<Replay> last_;
    int lastRank_ = 0;
    long runsRecorded_ = 0;
};

} // namespace wr
