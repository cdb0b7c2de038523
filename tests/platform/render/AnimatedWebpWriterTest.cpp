// A writer with a queue bound never holds more frames than the bound (plus the one the worker
// encodes) and writes the same file as a writer without one.
#include "platform/render/AnimatedWebpWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace wr {
namespace {

constexpr int kSrcWidth = 1280, kSrcHeight = 720, kFrames = 24;

/// A frame whose colours move with `i`, so no two frames are alike.
std::vector<uint32_t> frame(int i) {
    std::vector<uint32_t> px(static_cast<size_t>(kSrcWidth) * kSrcHeight);
    for (int y = 0; y < kSrcHeight; ++y)
        for (int x = 0; x < kSrcWidth; ++x)
            px[static_cast<size_t>(y) * kSrcWidth + static_cast<size_t>(x)] = static_cast<uint32_t>(
                ((x + 7 * i) & 0xff) << 16 | ((y * 3 + i) & 0xff) << 8 | ((x ^ y) & 0xff));
    return px;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Writes kFrames frames with `maxQueued`; the most frames seen not yet encoded.
int writeClip(int maxQueued, const std::filesystem::path& file) {
    AnimatedWebpWriter writer(320, 180, 30, maxQueued);
    int mostWaiting = 0;
    for (int i = 0; i < kFrames; ++i) {
        writer.addFrame(frame(i), kSrcWidth, kSrcHeight);
        mostWaiting = std::max(mostWaiting, writer.framesAdded() - writer.framesEncoded());
    }
    std::string error;
    EXPECT_TRUE(writer.finish(file, error)) << error;
    EXPECT_EQ(writer.framesEncoded(), kFrames);
    return mostWaiting;
}

TEST(AnimatedWebpWriter, AQueueBoundHoldsFewFramesAndWritesTheSameFile) {
    test::TempDir dir;
    writeClip(0, dir.path() / "free.webp");
    const std::string unbounded = bytesOf(dir.path() / "free.webp");
    ASSERT_FALSE(unbounded.empty());
    for (int bound : {1, 3}) {
        SCOPED_TRACE("bound " + std::to_string(bound));
        auto file = dir.path() / ("bound" + std::to_string(bound) + ".webp");
        // Queued frames plus the one in the encoder's hands.
        EXPECT_LE(writeClip(bound, file), bound + 1);
        EXPECT_EQ(bytesOf(file), unbounded);
    }
}

} // namespace
} // namespace wr
