/*
 * Runs one job in bands on the calling thread and on workers kept between runs. run() publishes
 * the job and a new generation under the mutex; workers run their bands unlocked, and the last to
 * finish wakes the caller. Runs must not overlap, since they share one job slot.
 */
#include "platform/render/backend/RasterBands.h"

#include <algorithm>

namespace wr {

RasterBands::~RasterBands() {
    {
        // Set under the lock, so a worker about to sleep cannot miss it.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

int RasterBands::bandsFor(int height) {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    // 8 cores and 200 rows give min(8, 200 / 64) = 3 bands; an unknown core count (0) gives 1.
    return std::clamp(std::min(cores, height / kMinBandRows), 1, kMaxBands);
}

void RasterBands::run(int count, const std::function<void(int band)>& job) {
    count = std::clamp(count, 1, kMaxBands);
    if (count > 1) {
        std::lock_guard lock(mutex_);
        while (static_cast<int>(workers_.size()) < count - 1) {
            int band = static_cast<int>(workers_.size()) + 1;
            // It has not seen this generation yet, so it takes part in it.
            workers_.emplace_back([this, band, seen = generation_] { work(band, seen); });
        }
        job_ = &job;
        bands_ = count;
        running_ = count - 1;
        ++generation_;
    }
    wake_.notify_all();
    job(0);
    if (count == 1) return;
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void RasterBands::work(int band, long seen) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        // Surplus workers were not counted in running_, so they must not decrement it.
        if (band >= bands_) continue;
        const std::function<void(int)>* job = job_;
        lock.unlock();
        (*job)(band);
        lock.lock();
        if (--running_ == 0) finished_.notify_one();
    }
}

} // namespace wr
