/*
 * Keeps replay files in one folder and ranks them in a highscore table per level or daily
 * challenge. A finished run is saved to a file first, then queued as a row in the shared
 * `unwritten_` state and inserted by a task handed to the settings store. Until that insert is
 * done, reads merge the queued rows with the stored ones, so a new score shows at once. Two
 * mutexes guard this: `writing` covers a whole insert or rename, `lists` the short accesses to the
 * queues, and where both are held `writing` is taken first. A read-only library still lists and
 * reads, but refuses changes.
 */
#include "replay/ReplayLibrary.h"

#include "platform/os/DurableFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "platform/settings/DataDir.h"
#include "platform/settings/SettingsStore.h"
#include "progression/DailyChallenge.h"
#include "replay/ReplayFile.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace wr {
namespace {

/// Letters, digits, '-', '_' and '.' only, never starting with '.'.
bool plainName(const std::string& n) {
    // With no separators and no leading dot, an accepted name stays a direct child of the folder
    // it is joined to.
    return !n.empty() && n.size() < 200 && n[0] != '.' &&
           std::all_of(n.begin(), n.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}

/// The date as a file name part: "2026-12-24 18:00:00" -> "20261224-180000".
std::string stamp(const std::string& date) {
    std::string out;
    for (char c : date)
        if (std::isdigit(static_cast<unsigned char>(c)))
            out += c;
        else if (c == ' ')
            out += '-';
    return out;
}

/// What a highscore replay's file name starts with: a challenge run's names its day,
/// "daily-2027-01-03-"; an ordinary run's nothing.
std::string highscorePrefix(const Replay& replay) {
    return replay.challenge.empty() ? "" : DailyChallenge::tableOf(replay.challenge) + "-";
}

/// True when `file` is a name runRecorded gives `replay`:
/// "[daily-<day>-]<level>-<stamp>[-N].wrreplay".
bool isHighscoreName(const std::string& file, const Replay& replay) {
    // For level LV3 recorded at 2026-12-24 18:00:00 the base is "LV3-20261224-180000";
    // "LV3-20261224-180000-2.wrreplay" leaves "-2" and matches, while a bare "-" or "-x" does not.
    // The size test keeps the substring length below from wrapping round. A name from
    // `saveLastRun` starts with "saved-" and so fails on the base.
    std::string base = highscorePrefix(replay) + replay.level + "-" + stamp(replay.date);
    std::string ext = ReplayFile::kExtension;
    if (!file.starts_with(base) || !file.ends_with(ext) || file.size() < base.size() + ext.size())
        return false;
    std::string n = file.substr(base.size(), file.size() - base.size() - ext.size());
    return n.empty() ||
           (n.size() > 1 && n[0] == '-' &&
            std::all_of(n.begin() + 1, n.end(), [](unsigned char c) { return std::isdigit(c); }));
}

nlohmann::json rowFields(const Replay& r, const std::string& file) {
    Highscore h;
    h.result = r.result;
    h.vehicle = r.vehicle;
    h.date = r.date;
    h.replayFile = file;
    return HighscoreRow::fields(h);
}

/// The highscore of a stored row, or none (with `problem`) when it cannot be read.
std::optional<Highscore> readRow(const RankedRow& row, std::string& problem) {
    if (!row.fault.empty()) {
        problem = row.fault;
        return std::nullopt;
    }
    return HighscoreRow::read(row.fields, problem);
}

} // namespace

std::string ReplayLibrary::nameOf(const std::string& file) {
    std::string ext = ReplayFile::kExtension;
    return file.ends_with(ext) ? file.substr(0, file.size() - ext.size()) : file;
}

// A reason for being read-only also opens the table read-only. The newest library becomes the
// current one.
ReplayLibrary::ReplayLibrary(const std::filesystem::path& dataDir, std::string readOnlyReason)
    : folder_(dataDir / kFolder), readOnly_(std::move(readOnlyReason)),
      table_(settingsFileIn(dataDir), kTable, kHighscoresPerLevel, !readOnly_.empty()) {
    ProcessState::current<ReplayLibrary>() = this;
}

void ReplayLibrary::keepUnreadableRowsAside() {
    table_.keepAside([](const RankedRow& row) {
        std::string problem;
        readRow(row, problem);
        return problem;
    });
}

void ReplayLibrary::makeCurrent() {
    ProcessState::current<ReplayLibrary>() = this;
}

// Logs the refusal itself, so callers just return their own failure value.
bool ReplayLibrary::refuses(const std::string& what) const {
    if (readOnly_.empty()) return false;
    logError(what + ": nothing is written to " + folder_.parent_path().string() + " (" + readOnly_ +
             ")");
    return true;
}

ReplayLibrary::~ReplayLibrary() {
    // A library made current after this one must stay registered, so the pointer is cleared only
    // if it still points here.
    if (ProcessState::current<ReplayLibrary>() == this)
        ProcessState::current<ReplayLibrary>() = nullptr;
}

ReplayLibrary* ReplayLibrary::current() {
    return ProcessState::current<ReplayLibrary>();
}

// An empty path means the name was refused. Callers must test for it before touching the disk.
std::filesystem::path ReplayLibrary::pathOf(const std::string& name) const {
    return plainName(name) ? folder_ / name : std::filesystem::path();
}

std::string ReplayLibrary::saveUnique(const Replay& replay, const std::string& prefix) {
    std::string base = prefix + replay.level + "-" + stamp(replay.date);
    std::string name = base + ReplayFile::kExtension;
    std::error_code ec;
    // A second run with the same level and second gets "-2", the next "-3"; an existing replay is
    // not overwritten.
    for (int n = 2; std::filesystem::exists(folder_ / name, ec); ++n)
        name = base + "-" + std::to_string(n) + ReplayFile::kExtension;
    if (!plainName(name)) {
        logError("replay of \"" + replay.level + "\": no usable file name");
        return {};
    }
    std::string error;
    if (!ReplayFile::save(replay, folder_ / name, error)) {
        logError(error);
        return {};
    }
    return name;
}

std::string ReplayLibrary::tableOf(const Replay& replay) {
    return replay.challenge.empty() ? replay.level : DailyChallenge::tableOf(replay.challenge);
}

int ReplayLibrary::runRecorded(const Replay& replay) {
    // Noted before the refusal, so the last run is known even when nothing may be written.
    last_ = replay;
    ++runsRecorded_;
    if (refuses("the run of " + replay.level + " is not ranked")) return lastRank_ = 0;
    // The file is written before the row that names it. If saving fails the name is empty and the
    // run is still ranked, without a replay.
    lastRank_ = rankInBackground(replay, saveUnique(replay, highscorePrefix(replay)));
    return lastRank_;
}

int ReplayLibrary::rankInBackground(const Replay& replay, const std::string& file) {
    if (!table_.isOpen()) return 0;
    Unwritten& u = *unwritten_;
    if (!u.table) { // the writing connection, opened here so that its errors are logged here
        u.table = std::make_unique<RankedTable>(settingsFileIn(folder_.parent_path()), kTable,
                                                kHighscoresPerLevel);
        if (!u.table->isOpen()) u.table.reset();
    }
    // Without a second connection the row is inserted directly through `table_`, on the calling
    // thread.
    if (!u.table) return rank(replay, file);
    // Its rank now: after every row scoring as much (they came first).
    int better = 0;
    // With stored scores 900, 700 and 500, a new 700 counts two rows and gets rank 3. When the
    // table is full of scores at least as high, the result is 0, meaning unranked.
    for (const RankedRow& row : rowsOf(tableOf(replay)))
        better += row.score >= replay.result.score;
    int rank = better < static_cast<int>(kHighscoresPerLevel) ? better + 1 : 0;
    long ticket;
    {
        // The row must be in the queue before the task is handed over, because `write` looks it up
        // by ticket and returns if it finds none.
        std::lock_guard lock(u.lists);
        ticket = u.nextTicket++;
        u.rows.push_back({ticket, RankedRow{0,
                                            tableOf(replay),
                                            static_cast<double>(replay.result.score),
                                            rowFields(replay, file),
                                            {}}});
    }
    // The task captures the shared state and the folder instead of `this`, so it does not use the
    // library object. The rank returned below is worked out beforehand; a failed insert surfaces
    // later through `presentation`.
    SettingsStore::current().runWhereSavesGo(
        [shared = unwritten_, ticket, folder = folder_] { write(*shared, ticket, folder); });
    return rank;
}

void ReplayLibrary::write(Unwritten& u, long ticket, const std::filesystem::path& folder) {
    // Held from reading the row to removing it from the queue, so a rename cannot fall between the
    // copy and the insert and leave the old file name in the table.
    std::lock_guard writing(u.writing);
    RankedRow row;
    {
        std::lock_guard lock(u.lists);
        auto it = std::find_if(u.rows.begin(), u.rows.end(),
                               [&](const auto& r) { return r.first == ticket; });
        if (it == u.rows.end()) return;
        row = it->second; // as a rename may have changed it
    }
    std::string failure;
    std::vector<RankedRow> dropped;
    try {
        u.table->insert(row.group, row.score, row.fields, dropped, &failure);
    } catch (const std::exception& e) {
        failure = "highscores: the run was not ranked: " + std::string(e.what());
    }
    std::error_code ec;
    std::string problem;
    // Rows pushed out of the table take their replay files with them, except those the player
    // named. An unreadable row gives no file name, so nothing is deleted for it.
    for (const RankedRow& old : dropped) {
        std::optional<Highscore> h = readRow(old, problem);
        if (h && !h->namedByPlayer && !h->replayFile.empty() && plainName(h->replayFile))
            std::filesystem::remove(folder / h->replayFile, ec);
    }
    std::lock_guard lock(u.lists);
    // Searched again by ticket, since the queue may have changed while `lists` was released. The
    // row also goes after a failed insert, so it is not tried again.
    std::erase_if(u.rows, [&](const auto& r) { return r.first == ticket; });
    if (!failure.empty()) u.failures.push_back(failure);
}

// Takes the failures out under the lock and logs them after releasing it, so logging does not hold
// up a `write` that needs the lists.
void ReplayLibrary::presentation() {
    std::vector<std::string> failures;
    {
        std::lock_guard lock(unwritten_->lists);
        failures.swap(unwritten_->failures);
    }
    for (const std::string& f : failures)
        logError(f);
}

std::vector<RankedRow> ReplayLibrary::rowsOf(const std::string& level) const {
    // The unwritten rows first: a row leaves them only once written, so a row is always in
    // one of the two reads (or both, told apart by their fields).
    std::vector<RankedRow> unwritten;
    {
        std::lock_guard lock(unwritten_->lists);
        for (const auto& [ticket, row] : unwritten_->rows)
            if (row.group == level) unwritten.push_back(row);
    }
    std::vector<RankedRow> rows = table_.rows(level);
    // A row inserted between the two reads appears in both; equal score and fields mark it as the
    // same run, and it is added once.
    for (RankedRow& row : unwritten)
        if (std::none_of(rows.begin(), rows.end(), [&](const RankedRow& r) {
                return r.score == row.score && r.fields == row.fields;
            }))
            rows.push_back(std::move(row)); // newest: after the written rows of its score
    // The sort must be stable: equal scores keep their order, so an earlier run stays ahead of a
    // later one that merely ties with it.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RankedRow& a, const RankedRow& b) { return a.score > b.score; });
    if (rows.size() > kHighscoresPerLevel) rows.resize(kHighscoresPerLevel);
    return rows;
}

// The direct way into the table, used for orphans and when there is no writing connection. As in
// `write`, replays of dropped rows are deleted unless the player named them.
int ReplayLibrary::rank(const Replay& replay, const std::string& file) {
    std::vector<RankedRow> dropped;
    int rank =
        table_.insert(tableOf(replay), replay.result.score, rowFields(replay, file), dropped);
    std::error_code ec;
    std::string problem;
    for (const RankedRow& row : dropped) {
        std::optional<Highscore> h = readRow(row, problem);
        if (auto p = h ? pathOf(h->replayFile) : std::filesystem::path();
            !p.empty() && !h->namedByPlayer)
            std::filesystem::remove(p, ec);
    }
    return rank;
}

void ReplayLibrary::tidyUp() {
    if (!readOnly_.empty()) return; // a library that only reads settles nothing
    // Comes before `rankOrphans`, which does not count an unreadable row as listing its replay: a
    // highscore replay named by such a row alone is ranked anew.
    keepUnreadableRowsAside();
    int parts = DurableFile::removeLeftovers(folder_) +
                DurableFile::removeLeftovers(folder_.parent_path() / kClipFolder);
    if (parts > 0)
        log("replays: removed " + std::to_string(parts) + " unfinished file(s) of an earlier run");
    if (int ranked = rankOrphans(); ranked > 0)
        log("replays: " + std::to_string(ranked) +
            " highscore replay(s) of an earlier run had no row and were ranked again");
}

int ReplayLibrary::rankOrphans() {
    if (!table_.isOpen()) return 0; // no table to tell which replays are listed
    std::set<std::string> listed;
    std::string problem;
    for (const RankedRow& row : table_.allRows())
        if (auto h = readRow(row, problem)) listed.insert(h->replayFile);
    // Names first: ranking removes the replays it pushes out of the top ten.
    std::vector<std::string> unlisted;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (it->path().extension() == ReplayFile::kExtension && !listed.contains(name))
            unlisted.push_back(std::move(name));
    }
    // Directory order is unspecified. Sorted names put a level's runs in order of their date
    // stamps, so the older of two equal scores is ranked first.
    std::sort(unlisted.begin(), unlisted.end());
    int ranked = 0;
    for (const std::string& name : unlisted) {
        ReplayLoad load = ReplayFile::load(folder_ / name);
        // Only the library's own names of highscore replays: a replay the player saved or
        // renamed is his, whatever its score.
        if (!load.replay || !isHighscoreName(name, *load.replay)) continue;
        rank(*load.replay, name);
        ++ranked;
    }
    return ranked;
}

// Only picks a free name and creates nothing, so two calls before the clip is written can return
// the same path.
std::filesystem::path ReplayLibrary::newClipPath(const Replay& replay) const {
    if (refuses("no clip is saved")) return {};
    auto dir = folder_.parent_path() / kClipFolder;
    std::string base = replay.level + "-" + stamp(replay.date);
    std::error_code ec;
    auto path = dir / (base + ".webp");
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = dir / (base + "-" + std::to_string(n) + ".webp");
    return plainName(path.filename().string()) ? path : dir / "clip.webp";
}

std::string ReplayLibrary::saveLastRun() {
    if (!last_) {
        logError("save replay: no run has been recorded yet");
        return {};
    }
    if (refuses("save replay")) return {};
    // The "saved-" prefix keeps `rankOrphans` from taking the copy for an unlisted highscore
    // replay and ranking the run twice.
    return saveUnique(*last_,
                      last_->challenge.empty() ? "saved-" : "saved-" + tableOf(*last_) + "-");
}

std::vector<Highscore> ReplayLibrary::highscores(const std::string& level) const {
    std::vector<Highscore> out;
    std::string problem;
    for (const RankedRow& row : rowsOf(level)) {
        // A row written unreadable since the start (another copy of the game) is passed over
        // here and kept aside at the next start.
        std::optional<Highscore> h = readRow(row, problem);
        if (!h) continue;
        // Counted from the rows kept so far, so passing over an unreadable row leaves no gap in
        // the ranks.
        h->rank = static_cast<int>(out.size()) + 1;
        std::error_code ec;
        // The score outlives its replay: when the file is gone, for instance after `remove`, the
        // entry stays with an empty file name.
        if (pathOf(h->replayFile).empty() || !std::filesystem::exists(pathOf(h->replayFile), ec))
            h->replayFile.clear();
        out.push_back(std::move(*h));
    }
    return out;
}

std::filesystem::path ReplayLibrary::bestReplay(const std::string& level) const {
    auto rows = highscores(level);
    // Looks at first place alone; if that replay is gone the result is empty, even when second
    // place still has one.
    return rows.empty() || rows[0].replayFile.empty() ? std::filesystem::path()
                                                      : pathOf(rows[0].replayFile);
}

std::vector<ReplayEntry> ReplayLibrary::list() const {
    std::vector<ReplayEntry> out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ReplayFile::kExtension) continue;
        // Each file is read and decoded in full, and one that cannot be read is still listed, with
        // its error in place of a replay.
        ReplayLoad load = ReplayFile::load(it->path());
        out.push_back({it->path().filename().string(), std::move(load.replay), load.error});
    }
    std::sort(out.begin(), out.end(), [](const ReplayEntry& a, const ReplayEntry& b) {
        // Newest first. Unreadable replays count as having an empty date and so come last, and
        // equal dates are ordered by file name.
        std::string da = a.replay ? a.replay->date : "", db = b.replay ? b.replay->date : "";
        return da != db ? da > db : a.file < b.file;
    });
    return out;
}

std::string ReplayLibrary::renameProblem(const std::string& from, const std::string& to) const {
    std::string n = nameOf(to);
    if (n.empty()) return "type a name first";
    if (n.find_first_of("/\\") != std::string::npos) return "a name cannot hold / or \\";
    if (n.size() > kMaxName) return "too long: at most " + std::to_string(kMaxName) + " characters";
    if (n[0] == '.') return "a name cannot start with '.'";
    std::string target = n + ReplayFile::kExtension;
    if (pathOf(target).empty()) return "use letters, digits, '-', '_' and '.' only";
    if (pathOf(from).empty()) return "no such replay";
    std::error_code ec;
    // A replay may keep its own name, so its own file does not count as taken.
    if (target != from && std::filesystem::exists(pathOf(target), ec))
        return "\"" + n + "\" is taken: choose another name";
    return {};
}

bool ReplayLibrary::rename(const std::string& from, const std::string& to) {
    if (refuses("rename replay \"" + from + "\"")) return false;
    if (std::string why = renameProblem(from, to); !why.empty()) {
        logError("rename replay \"" + from + "\" to \"" + to + "\": " + why);
        return false;
    }
    std::string target = nameOf(to) + ReplayFile::kExtension;
    if (target == from) return true;
    auto a = pathOf(from), b = pathOf(target);
    // Waits for a row being inserted to finish. It is then in the table, where the edit finds it,
    // or still queued, where the edit reaches it before `write` copies it.
    std::lock_guard writing(unwritten_->writing);
    std::error_code ec;
    std::filesystem::rename(a, b, ec);
    if (ec) {
        logError("rename replay " + a.string() + ": " + ec.message());
        return false;
    }
    keepRenamedInHighscores(from, target);
    return true;
}

// Changes the name in the queued rows as well as the stored ones, since a recent run may not be in
// the table yet. Setting `namedByPlayer` keeps the file from being deleted when its row later
// drops out.
void ReplayLibrary::keepRenamedInHighscores(const std::string& from, const std::string& to) {
    auto renamed = [&](nlohmann::json& fields) {
        std::string problem;
        std::optional<Highscore> h = HighscoreRow::read(fields, problem);
        if (!h || h->replayFile != from) return false;
        h->replayFile = to;
        h->namedByPlayer = true;
        fields.update(HighscoreRow::fields(*h)); // fields of other versions stay
        return true;
    };
    {
        std::lock_guard lock(unwritten_->lists);
        for (auto& [ticket, row] : unwritten_->rows)
            renamed(row.fields);
    }
    table_.editFields(renamed);
}

bool ReplayLibrary::remove(const std::string& name) {
    if (refuses("delete replay \"" + name + "\"")) return false;
    auto p = pathOf(name);
    std::error_code ec;
    // Removing a missing file returns false without setting an error code, which is why the
    // message falls back to "no such replay".
    if (p.empty() || !std::filesystem::remove(p, ec)) {
        logError("delete replay \"" + name + "\": " + (ec ? ec.message() : "no such replay"));
        return false;
    }
    return true;
}

} // namespace wr
