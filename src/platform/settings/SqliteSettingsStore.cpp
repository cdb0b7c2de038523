/*
 * Keeps the settings as rows of one SQLite table, loads them into memory at construction and
 * writes each save as one transaction. open() calls tryOpen(), which checks the file with
 * inspect(), then readies it and reads its rows with prepare(). A Broken result moves the file
 * aside and starts a new one; NoAccess leaves it in place and tries to read it. Saves pass through
 * write() to commit(), directly or on the thread of writer_. The misfit keys and the last failure
 * are shared with that thread, each under its own mutex.
 */
#include "platform/settings/SqliteSettingsStore.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/RunProblems.h"
#include "platform/settings/SettingsWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

namespace wr {
namespace {

// How long SQLite retries on a lock held by another connection before it gives up with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;
// The value column has no declared type, so SQLite keeps each value in the form it was bound,
// which loadRow() compares with the type word. Columns changed here must be changed in
// isOurTable() too, or the store would refuse its own files.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
// There is no primary key, so one key can be kept several times, each time as a row of its own.
constexpr const char* kCreateKeptTable =
    "CREATE TABLE IF NOT EXISTS settings_kept(key TEXT NOT NULL, type TEXT, value, kept_at TEXT)";
// Everything in the file's schema, in a fixed order, to compare with ours.
constexpr const char* kSchema = "SELECT type || ' ' || name FROM sqlite_master ORDER BY type, name";
// Gives one line per column, such as "key TEXT 0 1": name, type, not-null flag and place in the
// primary key. notnull is quoted because it is also an SQL keyword.
constexpr const char* kColumns = "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk "
                                 "FROM pragma_table_info('settings') ORDER BY cid";
// Copies the row inside SQLite, so the value keeps its stored form even where no SettingValue
// could hold it.
constexpr const char* kKeepRow =
    "INSERT INTO settings_kept(key, type, value, kept_at) "
    "SELECT key, type, value, datetime('now') FROM settings WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
// excluded is the row that was to be inserted, so an existing key takes the new type along with
// the new value.
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

/// A file URI for `path`, with every byte outside the unreserved set percent-encoded.
std::string fileUri(const std::filesystem::path& path, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    // A ? or # in a folder name would otherwise end the path part of the URI. A space, byte 0x20,
    // becomes %20: its high half 2 and low half 0 each pick one hex digit. The unsigned type keeps
    // bytes from 0x80 up positive for isalnum and the indexing.
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + query;
}

/// Local time as "YYYYmmdd-HHMMSS", for the names of moved-aside files.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Appends to the whole name, as SQLite does for its side files: a.db gives a.db-wal.
std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

} // namespace

/// One open connection with the statements a save needs.
class SqliteSettingsStore::Database {
  public:
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* keep = nullptr;
    bool hasTable = false;
    std::vector<std::string> strangers; ///< views, triggers, indexes the game did not make

    // The statements go before their connection. Finalizing or closing null does nothing, so a
    // Database whose opening failed halfway can be destroyed as well.
    ~Database() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(keep);
        sqlite3_close_v2(db);
    }
    std::string error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
    int code() const { return db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM; }
    bool exec(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    /// The first column of every row of `sql`; false on an error.
    bool rows(const char* sql, std::vector<std::string>& out) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
        int rc;
        // Only SQLITE_DONE means that all rows were read; after any other code out may still hold
        // the rows before the error.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto* text = sqlite3_column_text(st, 0);
            out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }
    /// True when `sql` compiles against the file's tables.
    bool prepares(const char* sql) {
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
        sqlite3_finalize(st);
        return ok;
    }
    // Some errors, a full disk for one, can make SQLite roll back by itself. Autocommit is then on
    // again and another ROLLBACK would be an error.
    void rollback() {
        if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
    }
};

namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

/// True when something exists at `path` and is not a regular file (a FIFO, a device, a folder).
bool irregular(const std::filesystem::path& path) {
    // status() follows links, so a link to a regular file passes. A missing file, or one whose
    // status cannot be read, does not count as irregular.
    std::error_code ec;
    auto st = std::filesystem::status(path, ec);
    return std::filesystem::exists(st) && !std::filesystem::is_regular_file(st);
}

/// False when the store file or one of SQLite's side files exists and is not a regular file.
bool onlyRegularFiles(const std::filesystem::path& file) {
    if (irregular(file)) return false;
    for (const char* side : kSideFiles)
        if (irregular(withSuffix(file, side))) return false;
    return true;
}

/// Our store is the settings table with its key index; beside it the file may hold plain
/// tables (rows kept aside, the game's ranked tables) and their own key indexes. A file without
/// our table is not ours.
bool isOurSchema(const std::vector<std::string>& schema) {
    if (schema.empty()) return true;
    bool table = false, index = false;
    for (const std::string& object : schema) {
        // A TEXT primary key makes SQLite create this index under a fixed name, so a table made by
        // kCreateTable comes with both objects.
        if (object == "table settings")
            table = true;
        else if (object == "index sqlite_autoindex_settings_1")
            index = true;
    }
    return table && index;
}

/// Views, triggers and indexes of our own file that the game never made ("view v", ...): a
/// trigger or an index would run or refuse in place of our writes, so they are dropped.
std::vector<std::string> strangers(const std::vector<std::string>& schema) {
    std::vector<std::string> out;
    // rfind at position 0 tests for a prefix: "table x" and the automatic key indexes are passed
    // over, "trigger x" is listed.
    for (const std::string& object : schema)
        if (object.rfind("table ", 0) != 0 && object.rfind("index sqlite_autoindex_", 0) != 0)
            out.push_back(object);
    return out;
}

// The empty type of value leaves two spaces in its line. The lines come in column order, so a
// moved, added or missing column fails the comparison too.
bool isOurTable(const std::vector<std::string>& columns) {
    return columns == std::vector<std::string>{"key TEXT 0 1", "type TEXT 1 0", "value  0 0"};
}

// Separates faults in the file's content, which get it moved aside, from trouble with access or
// locks, which must not. The low byte is the primary code. A short read is 522, and 522 & 0xff is
// 10, the general SQLITE_IOERR, which also covers other disk errors; so it is compared by its full
// code.
bool contentFault(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
        return true;
    default:
        return code == SQLITE_IOERR_SHORT_READ;
    }
}

} // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, bool makeCurrent)
    : SettingsStore(makeCurrent), file_(std::move(file)) {
    open();
}

// held() is asked of the member, as the parameter has been moved from; lock_ must therefore be
// declared before shared_.
SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, DataFolderLock lock)
    : SettingsStore(true), file_(std::move(file)), lock_(std::move(lock)), shared_(!lock_.held()) {
    if (shared_) {
        openShared();
        return;
    }
    open();
}

void SqliteSettingsStore::openShared() {
    unsavedReason_ = lock_.why();
    logError("settings: " + lock_.why() +
             "; this one runs read-only: it shows the stored settings but saves nothing");
    std::string why;
    std::error_code ec;
    // A missing file is not created here. The result is not needed: when opening fails, memory
    // stays empty and reads give their defaults.
    if (std::filesystem::is_regular_file(file_, ec) && onlyRegularFiles(file_))
        tryOpen(SQLITE_OPEN_READONLY, fileUri(file_, "?mode=ro"), why);
}

// The save has to run here, since in the base destructor write() is no longer this class's. The
// writer ends before the members are destroyed, because its thread calls commit() on this object.
SqliteSettingsStore::~SqliteSettingsStore() {
    if (pendingChanges() > 0) save();
    writer_.reset(); // writes what is queued
    reportBackgroundFailure();
}

void SqliteSettingsStore::writeInBackground() {
    // Without a connection or its statements saves stay in place, where write() reports the
    // failure. A second call changes nothing.
    if (writer_ || !db_ || !db_->upsert || !db_->remove) return;
    if (sqlite3_db_readonly(db_->db, "main") != 0) return; // saves fail loudly in place
    // From here on commits run on the writer thread alone, which matters because
    // SQLITE_OPEN_NOMUTEX leaves the connection without a lock of its own.
    writer_ = std::make_unique<SettingsWriter>(
        [this](const SettingsWriter::Batch& batch, std::string& why) {
            // The pointers lead into batch, which outlives the call of commit().
            std::vector<Change> changes;
            changes.reserve(batch.size());
            for (auto& [key, value] : batch)
                changes.push_back({key, value ? &*value : nullptr});
            return commit(changes, why);
        });
}

void SqliteSettingsStore::runWhereSavesGo(std::function<void()> task) {
    if (writer_)
        writer_->enqueueTask(std::move(task));
    else
        task();
}

uint64_t SqliteSettingsStore::durableSaves() const {
    return writer_ ? writer_->durable() : queuedSaves_;
}

// Without a writer there is nothing to wait for, so true then says nothing about earlier saves;
// write() has already reported those.
bool SqliteSettingsStore::flush() {
    const bool ok = !writer_ || writer_->flush();
    reportBackgroundFailure();
    return ok;
}

// Called on the store's side, so the writer thread only records a failed commit and the logging
// happens here. takeFailure() empties the record, so a failure is not told twice.
void SqliteSettingsStore::reportBackgroundFailure() {
    if (!writer_) return;
    if (auto failure = writer_->takeFailure()) fail(failure->second, failure->first);
}

void SqliteSettingsStore::open() {
    if (file_.empty()) {
        unsavedReason_ = "no data folder is known";
        logError("settings: no data folder is known (set XDG_DATA_HOME or HOME, or pass "
                 "--data-dir); settings are kept in memory only and not saved");
        return;
    }
    // Past a file-size limit (ulimit -f) a write must fail like a full disk, not kill the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string why;
    // Opening a FIFO or device blocks or reads garbage: only regular files are opened. A side
    // file of that kind holds no saved change, so it alone is moved and the store kept.
    if (irregular(file_) && !moveAside("not a regular file")) return;
    if (!moveIrregularSideFilesAside()) return;
    OpenResult r = tryOpen(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fileUri(file_, ""), why);
    if (r == OpenResult::Ok) return;
    if (r == OpenResult::Broken) {
        if (!moveAside(why)) return;
        // The path is free now, so this makes a new file. There is one retry only; if it fails
        // too, the settings live in memory.
        r = tryOpen(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, fileUri(file_, ""), why);
        if (r == OpenResult::Ok) return;
        unsavedReason_ = why;
        logError("settings: a new settings file could not be made at " + file_.string() + " (" +
                 why + "); settings are kept in memory only and not saved");
        return;
    }
    // No write access: read what is there, so the player keeps his gold on screen, and let
    // every save fail loudly rather than overwrite a file we could not read.
    std::string readWhy;
    // The second try is for a folder where SQLite cannot set up the locks or side files that even
    // reading may need: immutable=1 tells it that the file will not change, so it does without
    // locking.
    if (tryOpen(SQLITE_OPEN_READONLY, fileUri(file_, "?mode=ro"), readWhy) == OpenResult::Ok ||
        tryOpen(SQLITE_OPEN_READONLY, fileUri(file_, "?immutable=1"), readWhy) == OpenResult::Ok) {
        logError("settings: " + file_.string() + " cannot be written (" + why +
                 "); the settings were read but changes will not be saved");
        return;
    }
    unsavedReason_ = why;
    logError("settings: " + file_.string() + " cannot be opened (" + why +
             "); the game starts with default settings and cannot save them");
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::tryOpen(int flags, const std::string& uri,
                                                             std::string& why) {
    // An earlier attempt may have loaded rows and marked misfits, which would mix with what this
    // file holds.
    clearMemory();
    {
        std::lock_guard lock(misfitsMutex_);
        misfits_.clear();
    }
    why.clear();
    // d owns the connection until the attempt succeeds. On failure it is closed on return, so
    // moveAside() renames a file that this store no longer holds open.
    auto d = std::make_unique<Database>();
    OpenResult r =
        sqlite3_open_v2(uri.c_str(), &d->db, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK
            ? inspect(*d, why)
            : classify(*d, why);
    // SQLite falls back to a read-only connection when a write-protected file is asked for with
    // READWRITE, so the flags alone do not tell.
    bool readOnly = r == OpenResult::Ok && sqlite3_db_readonly(d->db, "main") == 1;
    if (r == OpenResult::Ok) r = prepare(*d, readOnly, why);
    if (r != OpenResult::Ok) {
        // Loading may have stopped halfway, and part of the rows must not pass for the whole.
        clearMemory();
        return r;
    }
    db_ = std::move(d);
    if (readOnly && (flags & SQLITE_OPEN_READWRITE))
        logError("settings: " + file_.string() +
                 " is read-only; the settings were read but changes will not be saved");
    return OpenResult::Ok;
}

// Call it straight after the failed call, as the next SQLite call can replace the error. A lock
// held too long ends in SQLITE_BUSY and so in NoAccess, which leaves a sound file where it is.
SqliteSettingsStore::OpenResult SqliteSettingsStore::classify(Database& d, std::string& why) {
    if (why.empty()) why = d.error();
    return contentFault(d.code()) ? OpenResult::Broken : OpenResult::NoAccess;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::inspect(Database& d, std::string& why) {
    sqlite3_extended_result_codes(d.db, 1);
    // Set before the first read, so that the integrity check waits for a lock as well.
    sqlite3_busy_timeout(d.db, kBusyTimeoutMs);
    std::vector<std::string> check;
    if (!d.rows("PRAGMA integrity_check", check)) return classify(d, why);
    // A sound database answers with the single row "ok"; otherwise the rows name problems, and the
    // first goes into why.
    if (check.size() != 1 || check[0] != "ok") {
        why = "integrity check failed: " + (check.empty() ? std::string("no answer") : check[0]);
        return OpenResult::Broken;
    }
    // A file with anything besides our table is not ours: refuse it before changing it.
    std::vector<std::string> schema;
    if (!d.rows(kSchema, schema)) return classify(d, why);
    if (!isOurSchema(schema)) {
        why = "not a settings store of this game (it holds " + schema.front() +
              (schema.size() > 1 ? " and more" : "") + ")";
        return OpenResult::Broken;
    }
    // An empty schema has passed as a new file, which has no columns to compare yet.
    d.hasTable = !schema.empty();
    d.strangers = strangers(schema);
    std::vector<std::string> columns;
    if (d.hasTable && (!d.rows(kColumns, columns) || !isOurTable(columns))) {
        why = "no usable settings table: its columns are not key, type, value";
        return OpenResult::Broken;
    }
    return OpenResult::Ok;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::prepare(Database& d, bool readOnly,
                                                             std::string& why) {
    if (!readOnly) {
        std::vector<std::string> mode;
        if (!d.rows("PRAGMA journal_mode=WAL", mode)) return classify(d, why);
        if (mode.empty() || mode[0] != "wal")
            logWarning("settings: " + file_.string() + " could not switch to WAL journalling");
        // Done before the store reads or writes a row, so no foreign trigger or index takes part
        // in a save.
        if (!dropStrangers(d)) return classify(d, why);
        // FULL makes SQLite sync at each commit, so that a committed save outlasts a power cut.
        if (!d.exec("PRAGMA synchronous=FULL") || !d.exec(kCreateTable) ||
            !d.exec(kCreateKeptTable))
            return classify(d, why);
        d.hasTable = true;
    }
    // A read-only file without the table holds nothing and can take nothing: an empty store
    // whose saves fail.
    if (!d.hasTable) return OpenResult::Ok;
    // A read-only store gets no keep statement: its file may lack settings_kept, and the failed
    // prepare would make a readable store count as Broken.
    if (sqlite3_prepare_v2(d.db, kUpsert, -1, &d.upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(d.db, kDelete, -1, &d.remove, nullptr) != SQLITE_OK ||
        (!readOnly && sqlite3_prepare_v2(d.db, kKeepRow, -1, &d.keep, nullptr) != SQLITE_OK)) {
        why = "no usable settings table: " + d.error();
        return OpenResult::Broken;
    }
    return loadRows(d, why);
}

bool SqliteSettingsStore::dropStrangers(Database& d) {
    for (const std::string& object : d.strangers) {
        // Only the first space splits, since a name can hold spaces: "view a b" gives view and a
        // b. A quote within the name is doubled below, so that the name stays one identifier.
        size_t space = object.find(' ');
        std::string kind = object.substr(0, space), name = object.substr(space + 1);
        std::string quoted = "\"";
        for (char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += '"';
        std::string sql = "DROP " + kind + " IF EXISTS " + quoted;
        if (!d.exec(sql.c_str())) return false;
        logWarning("settings: " + file_.string() + ": dropped the " + kind + " \"" + name +
                   "\", which is no part of a settings store");
    }
    d.strangers.clear();
    return true;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::loadRows(Database& d, std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(d.db, kSelectAll, -1, &st, nullptr) != SQLITE_OK) {
        why = "no usable settings table: " + d.error();
        return OpenResult::Broken;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        loadRow(st);
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    why = d.error();
    return contentFault(d.code()) ? OpenResult::Broken : OpenResult::NoAccess;
}

// A row counts only when its type word agrees with the form SQLite stored. Good cases return
// early; what falls through, such as "int" beside a text, is logged and marked, so that commit()
// copies the row before replacing it.
void SqliteSettingsStore::loadRow(sqlite3_stmt* st) {
    auto* k = sqlite3_column_text(st, 0);
    auto* t = sqlite3_column_text(st, 1);
    if (!k || !t) return;
    std::string key = reinterpret_cast<const char*>(k);
    std::string type = reinterpret_cast<const char*>(t);
    int stored = sqlite3_column_type(st, 2);
    if (type == "int" && stored == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // 3000000000 is above the int32_t maximum of 2147483647, so it falls through to the
        // warning and is not cut down to another number.
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return loadValue(std::move(key), static_cast<int32_t>(v));
    } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
        // An integer is accepted as well: a stored 3 reads as 3.0.
        return loadValue(std::move(key), static_cast<float>(sqlite3_column_double(st, 2)));
    } else if (type == "string" && stored == SQLITE_TEXT) {
        return loadValue(std::move(key),
                         std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
    }
    logWarning("settings: " + file_.string() + ": the stored value of \"" + key +
               "\" does not fit its type \"" + type +
               "\"; the key reads as its default, and the row is kept aside in settings_kept "
               "when the key is next saved");
    keepStoredAside(key);
}

/// A name beside `file` for its broken copy that nothing holds yet.
std::filesystem::path SqliteSettingsStore::brokenName(const std::filesystem::path& file) {
    std::filesystem::path target = withSuffix(file, ".broken-" + timestamp());
    std::error_code ec;
    // A second copy within the same second ends in -2, a third in -3, since rename() would replace
    // an existing file.
    for (int n = 2; std::filesystem::exists(target, ec) || irregular(target); ++n)
        target = withSuffix(file, ".broken-" + timestamp() + "-" + std::to_string(n));
    return target;
}

// The full path goes to RunProblems, the bare file name into the notice for the player.
void SqliteSettingsStore::tell(const std::filesystem::path& kept, const std::string& what) {
    RunProblems::note("settings: " + what + "; it was kept as " + kept.string());
    notice_ = what + "; it was kept as " + kept.filename().string();
}

// False at the first file that cannot be moved. open() then gives up without a connection, since
// SQLite would open that side file itself.
bool SqliteSettingsStore::moveIrregularSideFilesAside() {
    for (const char* side : kSideFiles) {
        std::filesystem::path path = withSuffix(file_, side);
        if (!irregular(path)) continue;
        std::filesystem::path target = brokenName(path);
        std::error_code ec;
        std::filesystem::rename(path, target, ec);
        if (ec) {
            unsavedReason_ = path.string() + " is not a regular file and could not be moved aside";
            logError("settings: " + unsavedReason_ + " (" + ec.message() +
                     "); the settings are not opened and cannot be saved");
            return false;
        }
        logError("settings: " + path.string() + " is not a regular file; it was moved to " +
                 target.string() + " and the settings file is used as it is");
        tell(target, path.filename().string() + " was not a regular file");
    }
    return true;
}

bool SqliteSettingsStore::moveAside(const std::string& why) {
    std::filesystem::path target = brokenName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, target, ec);
    // While the unusable file still holds the path no new one can be made there, so open() stops
    // and the store has no connection.
    if (ec) {
        unsavedReason_ = "the broken file could not be moved aside";
        logError("settings: " + file_.string() + " is unusable (" + why +
                 ") and could not be moved aside (" + ec.message() +
                 "); the game starts with default settings and cannot save them");
        return false;
    }
    // SQLite finds side files by name, so they take the new name too: when a.db becomes b,
    // a.db-wal becomes b-wal. Left behind, an old -wal would lie beside the new a.db.
    for (const char* side : kSideFiles) {
        std::error_code sideEc;
        if (std::filesystem::exists(withSuffix(file_, side), sideEc))
            std::filesystem::rename(withSuffix(file_, side), withSuffix(target, side), sideEc);
    }
    movedTo_ = target;
    logError("settings: " + file_.string() + " could not be used (" + why + "); it was moved to " +
             target.string() + " and the game starts with default settings");
    tell(target, "the saved progress could not be read (" + why + ") and starts afresh");
    return true;
}

std::string SqliteSettingsStore::takeNotice() {
    return std::exchange(notice_, {});
}

std::string SqliteSettingsStore::savingProblem() const {
    if (!db_ || shared_) return unsavedReason_;
    if (!db_->upsert || !db_->remove) return "the settings file is read-only";
    // commit() clears lastFailure_ on the writer thread, hence the lock.
    std::lock_guard lock(failureMutex_);
    return lastFailure_;
}

// The result is false in every case, so a caller can report and return in one step.
bool SqliteSettingsStore::fail(size_t count, const std::string& why) {
    {
        std::lock_guard lock(failureMutex_);
        lastFailure_ = why.empty() ? "the settings could not be saved" : why;
    }
    logError("settings: could not save " + std::to_string(count) + " change(s) to " +
             file_.string() + " (" + why + "); the values stay in memory");
    return false;
}

bool SqliteSettingsStore::write(const std::vector<Change>& changes) {
    // Comes first, because the enqueue() below makes the writer try the failed changes again.
    reportBackgroundFailure();
    if (!db_ || shared_) return fail(changes.size(), unsavedReason_);
    if (writer_) {
        // The batch gets copies, because the pointers in changes lead into the store's map, which
        // the game may alter while the writer works.
        SettingsWriter::Batch batch;
        for (const Change& c : changes)
            batch.emplace(c.key, c.value ? std::optional<SettingValue>(*c.value) : std::nullopt);
        queuedSaves_ = writer_->enqueue(std::move(batch));
        // True means queued, not stored. save() then forgets the keys, but after a failed commit
        // the writer still holds them.
        return true;
    }
    std::string why;
    if (!commit(changes, why)) return fail(changes.size(), why);
    ++queuedSaves_;
    return true;
}

// May run on the writer thread, so it hands the reason back in why and leaves the reporting to the
// caller's side.
bool SqliteSettingsStore::commit(const std::vector<Change>& changes, std::string& why) {
    if (!db_) {
        why = unsavedReason_;
        return false;
    }
    Database& d = *db_;
    if (!d.upsert || !d.remove) {
        why = "the file is read-only";
        return false;
    }
    // IMMEDIATE asks for the write lock at once, so the wait for another writer comes before any
    // row is touched.
    if (!d.exec("BEGIN IMMEDIATE")) {
        why = d.error();
        return false;
    }
    for (const Change& c : changes) {
        // The copy must come before the statement that replaces or deletes the old row, and in the
        // same transaction, so that neither is stored without the other.
        if (isMisfit(c.key) && !keepAside(d, c.key)) {
            why = d.error();
            // The error text is taken first, since ROLLBACK can replace it.
            d.rollback();
            return false;
        }
        sqlite3_stmt* st = c.value ? d.upsert : d.remove;
        // With SQLITE_STATIC SQLite takes no copy, so key, type word and string must stay in place
        // until the bindings are cleared; changes outlives the loop.
        sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        if (c.value) {
            std::string_view type = settingTypeName(*c.value);
            sqlite3_bind_text(st, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
            if (auto* i = std::get_if<int32_t>(c.value))
                sqlite3_bind_int64(st, 3, *i);
            else if (auto* f = std::get_if<float>(c.value))
                sqlite3_bind_double(st, 3, *f);
            else {
                auto& s = std::get<std::string>(*c.value);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        int rc = sqlite3_step(st);
        // Done after a failed step too, so the statement is ready for reuse and keeps no pointer
        // into this change.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        // Deleting a key that has no row also ends in SQLITE_DONE, so a key set and removed
        // between two saves is no failure.
        if (rc != SQLITE_DONE) {
            why = d.error();
            d.rollback();
            return false;
        }
    }
    if (!d.exec("COMMIT")) {
        why = d.error();
        d.rollback();
        return false;
    }
    {
        // The marks go only after COMMIT: a rollback undoes the kept copy as well, and the next
        // save must make it again.
        std::lock_guard lock(misfitsMutex_);
        for (const Change& c : changes)
            misfits_.erase(c.key);
    }
    std::lock_guard lock(failureMutex_);
    lastFailure_.clear();
    return true;
}

bool SqliteSettingsStore::keepAside(Database& d, const std::string& key) {
    // Without the statement no copy can be made; false stops the save before the old row is
    // overwritten.
    if (!d.keep) return false;
    sqlite3_bind_text(d.keep, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(d.keep);
    sqlite3_reset(d.keep);
    sqlite3_clear_bindings(d.keep);
    if (rc != SQLITE_DONE) return false;
    // Zero changes mean that the key has no stored row, so nothing can be lost and the save goes
    // on.
    if (sqlite3_changes(d.db) > 0)
        logWarning("settings: the unreadable stored row of \"" + key +
                   "\" was kept in settings_kept before its new value was saved");
    return true;
}

// Locked because commit() may ask from the writer thread while a read marks another key.
bool SqliteSettingsStore::isMisfit(const std::string& key) const {
    std::lock_guard lock(misfitsMutex_);
    return misfits_.contains(key);
}

// Only marks the key; commit() makes the copy when the key is next written or removed. Marking it
// twice changes nothing.
void SqliteSettingsStore::keepStoredAside(std::string_view key) const {
    std::lock_guard lock(misfitsMutex_);
    misfits_.emplace(key);
}

} // namespace wr
