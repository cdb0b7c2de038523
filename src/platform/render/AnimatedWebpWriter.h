#pragma once
// Writes an animated WebP from frames handed over one by one: each frame is scaled down and
// encoded on a worker thread (libwebp's animation encoder), so the frame thread only copies
// pixels. The file is written when finished.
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
    /// A clip of `width` x `height` pixels at `fps` frames a second.
    AnimatedWebpWriter(int width, int height, int fps);
    ~AnimatedWebpWriter();
    AnimatedWebpWriter(const AnimatedWebpWriter&) = delete;
    AnimatedWebpWriter& operator=(const AnimatedWebpWriter&) = delete;

    /// Queues the next frame: XRGB8888 pixels of `srcWidth` x `srcHeight`, scaled to the clip.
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

    int width_, height_, fps_;
    int added_ = 0;
    std::atomic<int> encoded_{0};
    std::unique_ptr<Encoder> encoder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool closing_ = false;
    std::string error_; ///< guarded by mutex_
    std::thread worker_;
};

} // namespace wr
