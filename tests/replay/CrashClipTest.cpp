// A crash clip of a known replay decodes to the expected frames and size, centred on the
// hardest hit; a clip without a usable replay says why.
#include "app/App.h"
#include "app/ClipExport.h"
#include "core/EventDispatcher.h"
#include "platform/runtime/ProcessState.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <webp/demux.h>

#include <fstream>
#include <iterator>

namespace wr {
namespace {

struct Decoded {
    int width = 0, height = 0, frames = 0, lastTimestamp = 0;
};

Decoded decode(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    WebPAnimDecoder* dec = WebPAnimDecoderNew(&data, &options);
    Decoded d;
    if (!dec) return d;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(dec, &info);
    d.width = static_cast<int>(info.canvas_width);
    d.height = static_cast<int>(info.canvas_height);
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    while (WebPAnimDecoderHasMoreFrames(dec) && WebPAnimDecoderGetNext(dec, &pixels, &timestamp)) {
        ++d.frames;
        d.lastTimestamp = timestamp;
    }
    WebPAnimDecoderDelete(dec);
    return d;
}

TEST(CrashClip, AClipOfAKnownReplayDecodesToItsFramesAndSize) {
    test::TempDir dir;
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    ProcessState::reset(); // as at a launch
    std::filesystem::path file;
    {
        GameSession session(o);
        ASSERT_TRUE(session.start());
        session.run(60 * 60, true);
        file = ReplayLibrary::current()->bestReplay("LV0");
    }
    ASSERT_FALSE(file.empty());
    LaunchOptions base;
    base.ads = "none";
    auto clip = dir.path() / "clips" / "crash.webp";
    // A marked stretch of 1.5 s: 45 frames.
    ASSERT_EQ(exportClip(file.string(), clip.string(), base, {3.0, 4.5}), "");
    Decoded d = decode(clip);
    EXPECT_EQ(d.width, CrashClip::kWidth);
    EXPECT_EQ(d.height, CrashClip::kHeight);
    EXPECT_EQ(d.frames, 45);
    EXPECT_EQ(d.lastTimestamp, 45 * 1000 / CrashClip::kFps);

    // The default stretch: six seconds around the hardest hit.
    Replay r = *ReplayFile::load(file).replay;
    ASSERT_GT(r.seconds(), CrashClip::kBefore + CrashClip::kAfter);
    ASSERT_EQ(exportClip(file.string(), clip.string(), base), "");
    d = decode(clip);
    EXPECT_EQ(d.lastTimestamp, 6000) << "180 frames of 1/30 s";
    // Frames the slow motion leaves unchanged are merged into the one before by the encoder.
    EXPECT_GT(d.frames, 90);
    EXPECT_LE(d.frames, 180);

    std::string why = exportClip((dir.path() / "none.wrreplay").string(), clip.string(), base);
    EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
}

TEST(CrashClip, TheDefaultStretchSurroundsTheBiggestScoreJumpInsideTheRun) {
    Replay r;
    r.frameTimes.assign(600, 0.02); // 12 s
    std::vector<int32_t> score(600, 0);
    for (size_t i = 0; i < score.size(); ++i)
        score[i] = static_cast<int32_t>(i / 50) + (i >= 250 ? 30 : 0); // the hit at frame 250
    auto w = CrashClip::aroundHardestHit(r, score);
    EXPECT_NEAR(w.from, 251 * 0.02 - CrashClip::kBefore, 1e-9);
    EXPECT_NEAR(w.to - w.from, 6, 1e-9);
    std::fill(score.begin() + 550, score.end(), 500); // a hit near the end: the clip ends there
    w = CrashClip::aroundHardestHit(r, score);
    EXPECT_NEAR(w.to, r.seconds(), 1e-9);
    EXPECT_NEAR(w.from, r.seconds() - 6, 1e-9);
}

} // namespace
} // namespace wr
