/*
 * Keeps scored rows in an SQLite table, ranked within groups, with a JSON value attached to each
 * row. An insert adds the row and trims its group to the best `keep_` in one transaction, then
 * compares the group before and after to report the rank and the rows that fell out. Reading marks
 * a damaged row with a fault instead of hiding it. The two maintenance passes, editing fields and
 * moving rows aside, change their rows in one transaction, so they succeed or fail as a whole.
 */
#include "platform/settings/RankedTable.h"

#include "platform/runtime/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace wr {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// SQL cannot bind a table name as a parameter, so the name is pasted into the statements and must
// hold nothing but letters, digits and underscores. The unsigned char matters because isalnum is
// undefined for negative values.
bool validName(const std::string& n) {
    return !n.empty() && std::all_of(n.begin(), n.end(),
                                     [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

class RankedTable::Db {
  public:
    sqlite3* db = nullptr;
    // SQLite may hand out a handle even when opening fails, and it still has to be closed. Closing
    // a null handle does nothing.
    ~Db() { sqlite3_close_v2(db); }
    bool exec(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    std::string error() const { return sqlite3_errmsg(db); }
};

/// A prepared statement freed at the end of its scope.
struct Statement {
    // Stays null when the SQL cannot be prepared, for instance because the table is missing;
    // callers test for that before binding.
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const std::string& sql) {
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    }
    ~Statement() { sqlite3_finalize(st); }
    explicit operator bool() const { return st != nullptr; }
};

namespace {
// The stored text of a row's fields; invalid UTF-8 is replaced, so it always parses back.
std::string fieldsText(const nlohmann::json& fields) {
    return fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Why a stored row of "id, grp, score, fields" does not fit the table; "" when it does. Read
// before the columns, whose reading converts their values.
std::string rowFault(sqlite3_stmt* st) {
    // SQLite lets a column hold values of other types than the declared one, so the stored type is
    // checked for each row.
    int score = sqlite3_column_type(st, 2);
    if (score != SQLITE_INTEGER && score != SQLITE_FLOAT) return "the score is not a number";
    if (sqlite3_column_type(st, 1) != SQLITE_TEXT) return "the group is not text";
    if (sqlite3_column_type(st, 3) != SQLITE_TEXT) return "the fields are not JSON text";
    return {};
}

// Every row a query of "id, grp, score, fields" yields, each with its fault if any.
std::vector<RankedRow> collectRows(Statement& q) {
    std::vector<RankedRow> out;
    while (sqlite3_step(q.st) == SQLITE_ROW) {
        std::string fault = rowFault(q.st);
        auto text = [&](int column) {
            const unsigned char* t = sqlite3_column_text(q.st, column);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        RankedRow r{sqlite3_column_int64(q.st, 0),
                    text(1),
                    sqlite3_column_double(q.st, 2),
                    {},
                    std::move(fault)};
        r.fields = RankedTable::parseFields(text(3));
        // parseFields gives null both for broken text and for the valid text "null", so either one
        // marks the row.
        if (r.fault.empty() && r.fields.is_null()) r.fault = "the fields are not JSON text";
        out.push_back(std::move(r));
    }
    return out;
}
} // namespace

nlohmann::json RankedTable::parseFields(std::string_view text) {
    // With exceptions turned off, broken text yields a discarded value, which becomes a plain null
    // for callers.
    nlohmann::json fields = nlohmann::json::parse(text, nullptr, false);
    return fields.is_discarded() ? nlohmann::json() : fields;
}

RankedTable::RankedTable(std::filesystem::path file, std::string name, size_t keep, bool readOnly)
    : file_(std::move(file)), name_(std::move(name)), keep_(keep) {
    if (!validName(name_)) {
        logError("ranked table: \"" + name_ + "\" is not a table name");
        return;
    }
    std::error_code ec;
    // A missing file is a normal state for a reader: the table stays closed, without an error
    // line.
    if (readOnly && !std::filesystem::is_regular_file(file_, ec)) return; // nothing stored yet
    auto db = std::make_unique<Db>();
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(file_.c_str(), &db->db, flags, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db->db, kBusyTimeoutMs);
    if (rc != SQLITE_OK ||
        (!readOnly &&
         !db->exec("CREATE TABLE IF NOT EXISTS " + name_ +
                   "(id INTEGER PRIMARY KEY AUTOINCREMENT, grp TEXT NOT NULL, score REAL NOT "
                   "NULL, fields TEXT NOT NULL)"))) {
        logError(file_.string() + ": table " + name_ +
                 " cannot be opened: " + (db->db ? db->error() : std::string("out of memory")));
        return;
    }
    // Set last, so a non-null db_ means that opening succeeded. The public methods that use the
    // database test it first.
    db_ = std::move(db);
}

RankedTable::~RankedTable() = default;

bool RankedTable::isOpen() const {
    return db_ != nullptr;
}

// Expects an open database and a transaction begun by the caller, so that a failure in either step
// can be undone. With keep_ at 3 and scores 90, 80 and 70, adding 80 removes the 70, and the new
// row ranks below the older 80 because its id is higher. Adding 60 instead removes the new row
// itself.
bool RankedTable::write(const std::string& group, double score, const nlohmann::json& fields,
                        int64_t& id) {
    Statement ins(db_->db, "INSERT INTO " + name_ + "(grp, score, fields) VALUES(?1, ?2, ?3)");
    if (!ins) return false;
    std::string text = fieldsText(fields);
    sqlite3_bind_text(ins.st, 1, group.c_str(), -1, SQLITE_TRANSIENT);
    // SQLite turns a NaN into NULL, which the column refuses, so such a score fails at the step
    // below.
    sqlite3_bind_double(ins.st, 2, score);
    sqlite3_bind_text(ins.st, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(ins.st) != SQLITE_DONE) return false;
    id = sqlite3_last_insert_rowid(db_->db);
    Statement prune(db_->db, "DELETE FROM " + name_ +
                                 " WHERE grp = ?1 AND id NOT IN (SELECT id FROM " + name_ +
                                 " WHERE grp = ?1 ORDER BY score DESC, id ASC LIMIT ?2)");
    if (!prune) return false;
    sqlite3_bind_text(prune.st, 1, group.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(prune.st, 2, static_cast<sqlite3_int64>(keep_));
    return sqlite3_step(prune.st) == SQLITE_DONE;
}

int RankedTable::insert(const std::string& group, double score, const nlohmann::json& fields,
                        std::vector<RankedRow>& dropped, std::string* failure) {
    if (!db_) return 0;
    std::vector<RankedRow> before = rows(group);
    int64_t id = 0;
    // BEGIN IMMEDIATE takes the write lock at once, so waiting for another writer happens here and
    // not halfway through.
    bool ok =
        db_->exec("BEGIN IMMEDIATE") && write(group, score, fields, id) && db_->exec("COMMIT");
    if (!ok) {
        // The message is fetched before ROLLBACK, which would replace it.
        std::string why =
            file_.string() + ": table " + name_ + ": the run was not ranked: " + db_->error();
        if (failure)
            *failure = why;
        else
            logError(why);
        db_->exec("ROLLBACK");
        return 0;
    }
    std::vector<RankedRow> after = rows(group);
    for (RankedRow& old : before)
        if (std::none_of(after.begin(), after.end(), [&](auto& r) { return r.id == old.id; }))
            dropped.push_back(std::move(old));
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i].id == id) return static_cast<int>(i) + 1;
    // The new row was trimmed straight away, so it is reported as dropped and has no rank. A
    // failed insert also returns 0, but adds nothing to `dropped`.
    dropped.push_back({id, group, score, fields, {}});
    return 0;
}

std::vector<RankedRow> RankedTable::rows(const std::string& group) const {
    if (!db_) return {};
    // The order must match the one used for trimming in write(), or the rank would disagree with
    // which rows are kept. Equal scores favour the older row.
    Statement q(db_->db, "SELECT id, grp, score, fields FROM " + name_ +
                             " WHERE grp = ?1 ORDER BY score DESC, id ASC");
    if (!q) return {};
    sqlite3_bind_text(q.st, 1, group.c_str(), -1, SQLITE_TRANSIENT);
    return collectRows(q);
}

std::vector<RankedRow> RankedTable::allRows() const {
    if (!db_) return {};
    Statement q(db_->db, "SELECT id, grp, score, fields FROM " + name_ + " ORDER BY id");
    return q ? collectRows(q) : std::vector<RankedRow>{};
}

bool RankedTable::rewrite(int64_t id, const nlohmann::json& fields) {
    Statement up(db_->db, "UPDATE " + name_ + " SET fields = ?2 WHERE id = ?1");
    if (!up) return false;
    std::string text = fieldsText(fields);
    sqlite3_bind_int64(up.st, 1, id);
    sqlite3_bind_text(up.st, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(up.st) == SQLITE_DONE;
}

int RankedTable::editFields(const std::function<bool(nlohmann::json&)>& edit) {
    if (!db_) return -1;
    if (!db_->exec("BEGIN IMMEDIATE")) return -1;
    int changed = 0;
    bool ok = true;
    for (RankedRow& row : allRows()) {
        // `edit` is not called for a damaged row. When it returns false the row is not written,
        // even if the callback changed its copy.
        if (!row.fault.empty() || !edit(row.fields)) continue;
        ok = rewrite(row.id, row.fields);
        if (!ok) break;
        ++changed;
    }
    // After a failed update the commit is skipped and the earlier ones are rolled back, so -1
    // means that nothing changed.
    if (ok && db_->exec("COMMIT")) return changed;
    logError(file_.string() + ": table " + name_ + ": rows not changed: " + db_->error());
    db_->exec("ROLLBACK");
    return -1;
}

bool RankedTable::moveToKept(int64_t id, const std::string& why) {
    Statement copy(db_->db, "INSERT INTO " + name_ +
                                "_kept(id, grp, score, fields, why, kept_at) "
                                "SELECT id, grp, score, fields, ?2, datetime('now') FROM " +
                                name_ + " WHERE id = ?1");
    Statement drop(db_->db, "DELETE FROM " + name_ + " WHERE id = ?1");
    // Both statements are prepared before either runs. The "_kept" table must already exist, as
    // preparing the copy fails without it.
    if (!copy || !drop) return false;
    sqlite3_bind_int64(copy.st, 1, id);
    sqlite3_bind_text(copy.st, 2, why.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(drop.st, 1, id);
    return sqlite3_step(copy.st) == SQLITE_DONE && sqlite3_step(drop.st) == SQLITE_DONE;
}

int RankedTable::keepAside(const std::function<std::string(const RankedRow&)>& problem) {
    if (!db_) return -1;
    std::vector<std::pair<int64_t, std::string>> bad;
    // The callback alone decides; a row's `fault` counts only if `problem` looks at it. The search
    // runs before the transaction, so a table without bad rows takes no write lock.
    for (const RankedRow& row : allRows())
        if (std::string why = problem(row); !why.empty()) bad.emplace_back(row.id, why);
    if (bad.empty()) return 0;
    bool ok = db_->exec("BEGIN IMMEDIATE") &&
              db_->exec("CREATE TABLE IF NOT EXISTS " + name_ +
                        "_kept(id INTEGER, grp, score, fields, why TEXT, kept_at TEXT)");
    for (size_t i = 0; ok && i < bad.size(); ++i)
        ok = moveToKept(bad[i].first, bad[i].second);
    if (ok && db_->exec("COMMIT")) {
        for (const auto& [id, why] : bad)
            logWarning(file_.string() + ": table " + name_ + ": row " + std::to_string(id) +
                       " cannot be read (" + why + "); it was moved to " + name_ + "_kept");
        return static_cast<int>(bad.size());
    }
    logError(file_.string() + ": table " + name_ +
             ": unreadable rows not kept aside: " + db_->error());
    db_->exec("ROLLBACK");
    return -1;
}

} // namespace wr
