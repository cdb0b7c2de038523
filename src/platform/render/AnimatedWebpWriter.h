#pragma once
// Writes an animated WebP from frames handed over one by one: each frame is scaled down and
// encoded on a worker thread (libwebp's animation encoder), so the frame thread only copies
// pixels. The file is written when finished. A writer with a queue bound makes the frame thread
// wait for the worker instead of holding every frame not yet encoded (an export headless runs
// far ahead of the encoder; each waiting frame is a full-size picture).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wr {

class AnimatedWebpWriter {
  public:
    /// A clip of `width` x `height` pixels at `fps` frames a second. `maxQueued` > 0: addFrame
    /// waits while that many frames wait for the worker; 0: frames queue without a bound.
    AnimatedWebpWriter(int width, int height, int fps, int maxQueued = 0);
    ~AnimatedWebpWriter();
    AnimatedWebpWriter(const AnimatedWebpWriter&) = delete;
    AnimatedWebpWriter& operator=(const AnimatedWebpWriter&) = delete;

    /// Queues the next frame: XRGB8888 pixels of `srcWidth` x `srcHeight`, scaled to the clip.
    /// With a queue bound it first waits until the queue has room.
    void addFrame(std::vector<uint32_t> pixels, int srcWidth, int srcHeight);
    /// Frames queued so far, and frames the worker has encoded.
    int framesAdded() const { return added_; }
    int framesEncoded() const { return encoded_.load(); }
    /// Waits for the worker, then writes the file (through a temporary name). False with
    /// `error` filled when a frame could not be encoded or the file not written.
    bool finish(const std::filesystem::path& file, std::string& error);

  private:
    struct Job {
        std::vector<uint32_t> pixels;
        int width, height, timestampMs;
    };
    struct Encoder;
    void work();
    void encode(const Job& job);

    int width_, height_, fps_, maxQueued_;
    int added_ = 0;
    std::atomic<int> encoded_{0};
    std::unique_ptr<Encoder> encoder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable room_; ///< the worker took a frame off the queue
    std::deque<Job> queue_;
    bool closing_ = false;
    std::string error_; ///< guarded by mutex_
    std::thread worker_;
};

} // namespace wr
