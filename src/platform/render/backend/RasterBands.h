#pragma once
// Internal to the renderer: a few worker threads that draw horizontal bands of one frame at
// the same time. Every band runs the whole frame clipped to its rows, so the pixels are the
// same as drawing it in one go, whatever the number of bands.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wr {

class RasterBands {
  public:
    static constexpr int kMaxBands = 4;
    static constexpr int kMinBandRows = 64; ///< smaller frames use fewer bands

    RasterBands() = default;
    ~RasterBands();
    RasterBands(const RasterBands&) = delete;
    RasterBands& operator=(const RasterBands&) = delete;

    /// How many bands a frame `height` pixels tall is split into (1 when threads are scarce).
    static int bandsFor(int height);
    /// Runs `job(band)` for every band 0 .. count - 1, band 0 on this thread, and returns when
    /// all of them have finished.
    void run(int count, const std::function<void(int band)>& job);

  private:
    void work(int band, long seen);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int)>* job_ = nullptr;
    long generation_ = 0;
    int bands_ = 0;   ///< bands of the current generation
    int running_ = 0; ///< worker bands not finished yet
    bool stopping_ = false;
    std::vector<std::thread> workers_; ///< worker i draws band i + 1
};

} // namespace wr
