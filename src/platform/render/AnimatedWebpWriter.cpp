/*
 * Turns frames into an animated WebP with one worker thread between the caller and libwebp.
 * addFrame stamps and queues a frame, work takes frames off in order, and encode scales each one
 * and feeds it to the encoder. The first failure is kept in error_ and surfaces only in finish,
 * which lets the worker drain the queue and joins it before assembling the clip and writing the
 * file.
 */
#include "platform/render/AnimatedWebpWriter.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <fstream>

namespace wr {
namespace {

constexpr float kQuality = 70;
constexpr int kMethod = 2; ///< speed over size: a clip is encoded while the game runs
constexpr int kMsPerSecond = 1000;

/// Box-filtered scale of XRGB pixels to RGBA bytes of `w` x `h`.
std::vector<uint8_t> scaleToRgba(const std::vector<uint32_t>& src, int sw, int sh, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Each output row averages source rows y0 up to but not including y1. Shrinking 5 rows to
        // 2 gives 0-1 and 2-4; growing 2 rows to 4 would give empty ranges, so max keeps at least
        // one row and the sources are 0, 0, 1, 1. Columns work the same way.
        int y0 = y * sh / h, y1 = std::max(y0 + 1, (y + 1) * sh / h);
        for (int x = 0; x < w; ++x) {
            int x0 = x * sw / w, x1 = std::max(x0 + 1, (x + 1) * sw / w);
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int yy = y0; yy < y1 && yy < sh; ++yy)
                for (int xx = x0; xx < x1 && xx < sw; ++xx) {
                    uint32_t p = src[static_cast<size_t>(yy) * static_cast<size_t>(sw) +
                                     static_cast<size_t>(xx)];
                    r += (p >> 16) & 0xff;
                    g += (p >> 8) & 0xff;
                    b += p & 0xff;
                    ++n;
                }
            uint8_t* d =
                &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) *
                     4];
            n = n ? n : 1;
            d[0] = static_cast<uint8_t>(r / n);
            d[1] = static_cast<uint8_t>(g / n);
            d[2] = static_cast<uint8_t>(b / n);
            d[3] = 255;
        }
    }
    return out;
}

} // namespace

struct AnimatedWebpWriter::Encoder {
    WebPAnimEncoder* enc = nullptr;
    WebPConfig config{};
    ~Encoder() {
        if (enc) WebPAnimEncoderDelete(enc);
    }
};

// An fps of 0 or less becomes 30, which also keeps the timestamp divisions valid; a negative queue
// bound means no bound.
AnimatedWebpWriter::AnimatedWebpWriter(int width, int height, int fps, int maxQueued)
    : width_(width), height_(height), fps_(fps > 0 ? fps : 30), maxQueued_(std::max(0, maxQueued)),
      encoder_(std::make_unique<Encoder>()) {
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    encoder_->enc = WebPAnimEncoderNew(width_, height_, &options);
    WebPConfigInit(&encoder_->config);
    encoder_->config.quality = kQuality;
    encoder_->config.method = kMethod;
    // The worker starts even so: encode then skips each frame and finish reports this message.
    if (!encoder_->enc) error_ = "the WebP animation encoder cannot be made";
    worker_ = std::thread([this] { work(); });
}

// Without a call to finish, the frames still queued are encoded before the join returns, but no
// file is written.
AnimatedWebpWriter::~AnimatedWebpWriter() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void AnimatedWebpWriter::addFrame(std::vector<uint32_t> pixels, int srcWidth, int srcHeight) {
    // Computed from the frame count rather than by adding a rounded step, so rounding does not
    // build up: at 30 fps the stamps are 0, 33, 66, 100.
    int timestamp = added_ * kMsPerSecond / fps_;
    // Not guarded by the mutex, so addFrame and finish belong on the same thread.
    ++added_;
    {
        std::unique_lock lock(mutex_);
        if (maxQueued_ > 0)
            room_.wait(lock,
                       [this] { return static_cast<int>(queue_.size()) < maxQueued_ || closing_; });
        queue_.push_back({std::move(pixels), srcWidth, srcHeight, timestamp});
    }
    wake_.notify_one();
}

void AnimatedWebpWriter::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            // The wait ends with an empty queue only when closing, so frames queued before that
            // are still encoded.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // The frame being encoded no longer counts against the bound; only waiting ones do.
        room_.notify_one();
        encode(job);
        // Counts frames dealt with, failed ones included.
        encoded_.fetch_add(1);
    }
}

void AnimatedWebpWriter::encode(const Job& job) {
    // scaleToRgba indexes by width and height without checking the vector, so the sizes must match
    // here.
    if (!encoder_->enc || job.width <= 0 || job.height <= 0 ||
        job.pixels.size() != static_cast<size_t>(job.width) * static_cast<size_t>(job.height)) {
        std::lock_guard lock(mutex_);
        if (error_.empty()) error_ = "a frame of the clip has no pixels";
        return;
    }
    std::vector<uint8_t> rgba = scaleToRgba(job.pixels, job.width, job.height, width_, height_);
    WebPPicture pic;
    WebPPictureInit(&pic);
    pic.width = width_;
    pic.height = height_;
    pic.use_argb = 1;
    bool ok = WebPPictureImportRGBA(&pic, rgba.data(), width_ * 4) &&
              WebPAnimEncoderAdd(encoder_->enc, &pic, job.timestampMs, &encoder_->config);
    WebPPictureFree(&pic);
    if (!ok) {
        std::lock_guard lock(mutex_);
        if (error_.empty())
            error_ = std::string("a frame of the clip cannot be encoded: ") +
                     WebPAnimEncoderGetError(encoder_->enc);
    }
}

bool AnimatedWebpWriter::finish(const std::filesystem::path& file, std::string& error) {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    // Once the worker is joined, error_ and the encoder can be used without the lock.
    if (worker_.joinable()) worker_.join();
    if (!error_.empty()) {
        error = file.string() + ": " + error_;
        return false;
    }
    WebPData data;
    WebPDataInit(&data);
    // The null frame added at this time ends the clip and gives the last frame its duration: 3
    // frames at 30 fps start at 0, 33 and 66 and end at 100.
    int end = added_ * kMsPerSecond / fps_;
    bool ok = added_ > 0 && WebPAnimEncoderAdd(encoder_->enc, nullptr, end, nullptr) &&
              WebPAnimEncoderAssemble(encoder_->enc, &data);
    if (!ok) {
        error = file.string() + ": the clip cannot be assembled" +
                (added_ == 0 ? std::string(" (no frames)")
                             : std::string(": ") + WebPAnimEncoderGetError(encoder_->enc));
        WebPDataClear(&data);
        return false;
    }
    std::error_code ec;
    // The result is not checked here; a missing folder shows up as a failed write below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto temp = file;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.bytes),
                  static_cast<std::streamsize>(data.size));
        // Flushed before the stream is tested, so errors in buffered data count. The scope then
        // closes the file ahead of the rename.
        out.flush();
        ok = static_cast<bool>(out);
    }
    WebPDataClear(&data);
    // An existing file at the target is replaced only after the new one is completely written.
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        error = file.string() + ": cannot be written";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace wr
