#pragma once
// A table of ranked records beside the settings, in the same SQLite file: rows of a group
// (e.g. one per level) ordered by score, the best `keep` of each group kept. An insert and the
// pruning it causes are one transaction, so a crash leaves the old or the new table.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

struct RankedRow {
    int64_t id = 0;
    std::string group;
    double score = 0;
    nlohmann::json fields; ///< the caller's own values (null when the stored text is not JSON)
    /// Why the stored row does not fit the table (a score that is not a number, fields that
    /// are not JSON text); empty for a sound row.
    std::string fault;
};

class RankedTable {
  public:
    /// Opens (creating when missing) table `name` (letters, digits and '_') in `file`.
    /// A table that cannot be opened logs one error line naming the file; every call then
    /// fails softly (nothing ranked, nothing listed). With `readOnly` the file is only read:
    /// nothing is created, and a missing file or table lists nothing.
    RankedTable(std::filesystem::path file, std::string name, size_t keep, bool readOnly = false);
    ~RankedTable();
    RankedTable(const RankedTable&) = delete;
    RankedTable& operator=(const RankedTable&) = delete;

    bool isOpen() const;
    /// Adds a row and drops what falls below the best `keep` of its group, in one transaction.
    /// Returns the row's rank (1 = best), or 0 when it did not enter or the write failed.
    /// `dropped` receives the rows pushed out (the new row itself when it did not enter).
    /// A failed write is logged, or told in `failure` when given (off the frame thread).
    int insert(const std::string& group, double score, const nlohmann::json& fields,
               std::vector<RankedRow>& dropped, std::string* failure = nullptr);
    /// The rows of `group`, best first (equal scores: the earlier first).
    std::vector<RankedRow> rows(const std::string& group) const;
    /// Every row of every group, oldest first.
    std::vector<RankedRow> allRows() const;
    /// Hands every sound row's fields of every group to `edit` and stores those it changed (it
    /// returns true), all in one transaction. The number of rows changed, or -1 when the
    /// write failed (nothing changed then).
    int editFields(const std::function<bool(nlohmann::json&)>& edit);
    /// Moves every row for which `problem` names a fault (non-empty) into the table
    /// `<name>_kept`, byte for byte with the reason and the time, and out of the ranking, all in
    /// one transaction. The number of rows moved, or -1 when the write failed (nothing moved).
    int keepAside(const std::function<std::string(const RankedRow&)>& problem);
    /// The stored text of a row's fields as JSON; null when it is not JSON.
    static nlohmann::json parseFields(std::string_view text);

  private:
    class Db;
    bool write(const std::string& group, double score, const nlohmann::json& fields, int64_t& id);
    bool rewrite(int64_t id, const nlohmann::json& fields);
    bool moveToKept(int64_t id, const std::string& why);
    std::filesystem::path file_;
    std::string name_;
    size_t keep_;
    std::unique_ptr<Db> db_;
};

} // namespace wr
