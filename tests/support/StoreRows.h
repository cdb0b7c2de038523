#pragma once
// Plain SQLite access to a store file for fixtures the game itself would refuse, and for
// reading back what it kept aside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wr::test {

/// Runs `sql` on the file with a plain connection.
inline void rawSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

/// The first column of every row `sql` yields, as text (empty when the query fails).
inline std::vector<std::string> sqlRows(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

/// The stored rows of settings_kept as "key|type|typeof(value)|value".
inline std::vector<std::string> keptSettings(const std::filesystem::path& file) {
    return sqlRows(file, "SELECT key || '|' || type || '|' || typeof(value) || '|' || value "
                         "FROM settings_kept ORDER BY rowid");
}

} // namespace wr::test
