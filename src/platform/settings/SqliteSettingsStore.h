#pragma once
// The settings store on disk: one SQLite file with the table
// settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value), journalled in WAL mode so that a
// save is one transaction: a crash or kill during a save leaves the old or the new values.
#include "platform/settings/DataFolderLock.h"
// With background writes on, saves are committed by a writer thread and the frame never
// waits for the disk; a save is acknowledged once durableSaves() reaches its number.
#include "platform/settings/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

struct sqlite3_stmt;

namespace wr {

class SettingsWriter;

class SqliteSettingsStore final : public SettingsStore {
  public:
    /// Opens or creates `file` and loads every value. A file that is not a usable settings
    /// store is moved aside to a timestamped name (never deleted) and the store starts empty;
    /// a file that cannot be written is read when possible and every save fails loudly.
    /// `makeCurrent`: become the store returned by SettingsStore::current() while alive.
    explicit SqliteSettingsStore(std::filesystem::path file, bool makeCurrent = true);
    /// The store of a game session, keeping `lock` on its folder while it lives. Without the
    /// lock (another instance holds it) the file is only read and every save fails loudly.
    SqliteSettingsStore(std::filesystem::path file, DataFolderLock lock);
    /// Saves what is still pending, then closes the file.
    ~SqliteSettingsStore() override;

    const std::filesystem::path& file() const { return file_; }
    /// True while this store holds its data folder's lock: the only instance that may change
    /// the folder's other files too.
    bool holdsDataFolder() const { return lock_.held(); }
    /// Where a broken store was moved at open (empty when nothing was moved).
    const std::filesystem::path& movedAsideTo() const { return movedTo_; }

    /// From now on save() hands its changes to a writer thread and returns at once (only
    /// when the file is writable; otherwise saves stay on the calling thread and fail loudly).
    void writeInBackground();
    bool writesInBackground() const { return writer_ != nullptr; }
    /// Number of the last save handed to the writer thread (0: none).
    uint64_t queuedSaves() const { return queuedSaves_; }
    /// Number of the last save whose changes are on disk and survive a kill.
    uint64_t durableSaves() const;
    /// Waits until every queued save is on disk; false (with an error line) when one failed.
    bool flush();
    /// Reports a failed background save (on the frame thread).
    void presentation() override { reportBackgroundFailure(); }
    /// Pausing (the system may end a paused game) and quitting save and wait for the disk.
    void appPaused(bool paused) override {
        SettingsStore::appPaused(paused);
        if (paused) flush();
    }
    void shutdown() override {
        SettingsStore::shutdown();
        flush();
    }

    void runWhereSavesGo(std::function<void()> task) override;
    std::string savingProblem() const override;
    std::string takeNotice() override;
    void keepStoredAside(std::string_view key) const override;
    std::string readOnlyReason() const override { return shared_ ? lock_.why() : std::string(); }

  protected:
    bool write(const std::vector<Change>& changes) override;
    /// Commits the changes in one transaction; false with the reason when nothing was written.
    bool commit(const std::vector<Change>& changes, std::string& why);
    void reportBackgroundFailure();

  private:
    class Database;
    enum class OpenResult { Ok, Broken, NoAccess };

    void open();
    /// Reads the file of a folder another instance holds, changing nothing.
    void openShared();
    /// Opens `uri`, checks the file and loads it; on success the store uses it.
    OpenResult tryOpen(int flags, const std::string& uri, std::string& why);
    OpenResult classify(Database& d, std::string& why);
    OpenResult inspect(Database& d, std::string& why);
    OpenResult prepare(Database& d, bool readOnly, std::string& why);
    OpenResult loadRows(Database& d, std::string& why);
    /// Drops the views, triggers and indexes the game did not make (a writable file only).
    bool dropStrangers(Database& d);
    void loadRow(sqlite3_stmt* row);
    bool moveAside(const std::string& why);
    bool moveIrregularSideFilesAside();
    static std::filesystem::path brokenName(const std::filesystem::path& file);
    /// Tells the launch's report and the player that `kept` holds what was moved aside.
    void tell(const std::filesystem::path& kept, const std::string& what);
    bool fail(size_t count, const std::string& why);
    /// Copies the stored row of `key` into settings_kept (inside the save's transaction).
    bool keepAside(Database& d, const std::string& key);

    std::filesystem::path file_;
    DataFolderLock lock_;
    bool shared_ = false; ///< another instance holds the folder: read only, never write
    std::filesystem::path movedTo_;
    std::string notice_; ///< what the player is told once (a file moved aside), until taken
    std::unique_ptr<Database> db_;
    std::string unsavedReason_; ///< why saves cannot reach the file (when db_ is missing)
    std::unique_ptr<SettingsWriter> writer_; ///< the only user of db_ while it exists
    uint64_t queuedSaves_ = 0;
    mutable std::mutex failureMutex_; ///< the writer thread clears the failure on a commit
    std::string lastFailure_;         ///< why the last save failed; empty after a good one
    /// Keys whose stored row did not fit its type or was refused: kept aside before they are
    /// overwritten. Marked on the frame thread, read by the commit (the writer thread).
    mutable std::mutex misfitsMutex_;
    mutable std::set<std::string, std::less<>> misfits_;
    bool isMisfit(const std::string& key) const;
};

} // namespace wr
