#pragma once
// A writer thread for settings saves: the frame thread hands over copies of the changed
// values and goes on at once; the thread commits them to disk, merging the saves that queued
// up while it was busy into one commit. A failed commit keeps its changes for the next one.
// Other writes to the same folder (a ranked table's insert) can be handed over as tasks: they
// run on the same thread, in the order queued, so no frame waits for their disk sync either.
#include "platform/settings/SettingsStore.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace wr {

class SettingsWriter {
  public:
    /// Changed keys and their new values (none: the key was removed).
    using Batch = std::map<std::string, std::optional<SettingValue>, std::less<>>;
    /// Writes a batch all together or not at all; false with the reason when nothing was.
    using Commit = std::function<bool(const Batch&, std::string& why)>;

    explicit SettingsWriter(Commit commit);
    /// Writes what is still queued, then stops the thread.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    /// Queues one save's changes (later values of a key replace earlier ones); never waits
    /// for the disk. Returns the save's number (1, 2, ...).
    uint64_t enqueue(Batch changes);
    /// Number of the last save whose changes are on disk (0: none yet).
    uint64_t durable() const { return durable_.load(); }
    /// Runs `task` on the writer thread after the tasks queued before it; never waits. The
    /// task must not throw and reports its own failures.
    void enqueueTask(std::function<void()> task);
    /// Waits until every queued save is on disk or a commit failed, and every queued task has
    /// run; true when all saves are on disk.
    bool flush();
    /// The reason and change count of a failed commit since the last call (empty: none).
    std::optional<std::pair<std::string, size_t>> takeFailure();

  private:
    void run();

    Commit commit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Batch pending_;
    std::deque<std::function<void()>> tasks_;
    uint64_t queued_ = 0;      // number of the last queued save
    uint64_t pendingUpTo_ = 0; // saves whose changes are in pending_
    bool busy_ = false;        // a commit is running
    bool stop_ = false;
    bool failedSinceQueued_ = false;
    std::optional<std::pair<std::string, size_t>> failure_;
    std::atomic<uint64_t> durable_{0};
    std::thread thread_;
};

} // namespace wr
