/*
 * Merges queued saves into one pending batch that a single thread commits, and runs queued tasks
 * on that same thread. mutex_ guards the queues and flags but is released while a commit or task
 * runs; busy_ makes flush() wait for it all the same. wake_ tells the thread of work, idle_ tells
 * flush() that a step has ended. After a failed commit the changes stay pending until a new
 * enqueue() or the destructor clears failedSinceQueued_.
 */
#include "platform/settings/SettingsWriter.h"

#include <utility>

namespace wr {

// The thread starts at once and uses the other members, so thread_ must stay declared last.
SettingsWriter::SettingsWriter(Commit commit)
    : commit_(std::move(commit)), thread_([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
    if (!flush()) { // one more try of what failed before
        {
            std::lock_guard lock(mutex_);
            failedSinceQueued_ = false;
        }
        wake_.notify_one();
        flush();
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

uint64_t SettingsWriter::enqueue(Batch changes) {
    uint64_t number;
    {
        std::lock_guard lock(mutex_);
        for (auto& [key, value] : changes)
            pending_.insert_or_assign(key, std::move(value));
        number = ++queued_;
        pendingUpTo_ = number;
        failedSinceQueued_ = false;
    }
    wake_.notify_one();
    return number;
}

void SettingsWriter::enqueueTask(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

bool SettingsWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(
        lock, [&] { return (pending_.empty() || failedSinceQueued_) && tasks_.empty() && !busy_; });
    return !failedSinceQueued_;
}

std::optional<std::pair<std::string, size_t>> SettingsWriter::takeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto saves = [&] { return !pending_.empty() && !failedSinceQueued_; };
        wake_.wait(lock, [&] { return stop_ || saves() || !tasks_.empty(); });
        // Tasks go before saves, and a stop still runs those queued.
        if (!tasks_.empty()) {
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            lock.unlock();
            task();
            lock.lock();
            busy_ = false;
            idle_.notify_all();
            continue;
        }
        if (!saves()) return; // stopping with nothing to write
        Batch batch = std::exchange(pending_, {});
        // Copied under the lock: saves queued during the commit raise pendingUpTo_ but are not in
        // this batch.
        const uint64_t upTo = pendingUpTo_;
        busy_ = true;
        lock.unlock();
        std::string why;
        const bool ok = commit_(batch, why);
        lock.lock();
        busy_ = false;
        if (ok) {
            durable_.store(upTo);
        } else {
            // Keep the changes for the next save; values queued meanwhile are newer.
            const size_t count = batch.size();
            // emplace leaves a newer value alone: if a=1 failed and a=2 is already pending, a=2
            // stays.
            for (auto& [key, value] : batch)
                pending_.emplace(key, std::move(value));
            failure_ = {why, count};
            failedSinceQueued_ = true;
        }
        idle_.notify_all();
    }
}

} // namespace wr
