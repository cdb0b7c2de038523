/*
 * Feeds parseWav file images built in memory and checks the decoded clip or the reason for
 * refusing it. The accepted cases cover sample formats, unknown chunks and padding. The refused
 * ones change one thing about an otherwise regular header, or leave a part out, and look for a
 * piece of the error text. The byte offsets used for patching rely on the fixed header layout that
 * wavBytes writes.
 */
#include "platform/audio/WavReader.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wr {
namespace {

using test::put16;
using test::put32;
using test::wavBytes;

TEST(WavReader, DecodesEverySupportedSampleFormat) {
    struct Case {
        const char* what;
        uint16_t format, bits;
        std::vector<uint8_t> data; // two stereo frames: (+full, -half), (0, +quarter)
        std::vector<float> expected;
    };
    // Copies each float's bit pattern into an integer, so put32 can write it low byte first on any
    // host.
    auto f32 = [](std::initializer_list<float> v) {
        std::vector<uint8_t> d;
        for (float x : v) {
            uint32_t u;
            std::memcpy(&u, &x, 4);
            put32(d, u);
        }
        return d;
    };
    // Integer samples are divided by the size of their negative range, so full positive scale
    // falls just short of 1: 0x7FFF gives 32767 / 32768, while 0xC000 is -16384 and gives -0.5.
    // 8-bit data is unsigned around 128, so 64 becomes -64 / 128 = -0.5 and 160 becomes 0.25.
    const Case cases[] = {
        {"8-bit", 1, 8, {255, 64, 128, 160}, {127 / 128.f, -0.5f, 0, 0.25f}},
        {"16-bit",
         1,
         16,
         {0xFF, 0x7F, 0x00, 0xC0, 0, 0, 0x00, 0x20},
         {32767 / 32768.f, -0.5f, 0, 0.25f}},
        {"24-bit",
         1,
         24,
         {0xFF, 0xFF, 0x7F, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0x20},
         {8388607 / 8388608.f, -0.5f, 0, 0.25f}},
        {"32-bit",
         1,
         32,
         {0, 0, 0, 0x40, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0, 0x20},
         {0.5f, -0.5f, 0, 0.25f}},
        {"float", 3, 32, f32({1.5f, -0.5f, 0, 0.25f}), {1, -0.5f, 0, 0.25f}}, // clipped to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavResult r = parseWav(wavBytes(c.format, 2, 22050, c.bits, c.data), "x");
        ASSERT_TRUE(r.clip) << r.error;
        EXPECT_EQ(r.clip->channels, 2);
        EXPECT_EQ(r.clip->sampleRate, 22050);
        EXPECT_EQ(r.clip->frames(), 2u);
        // An ASSERT, because the loop below indexes by the expected size and would read past a
        // shorter result.
        ASSERT_EQ(r.clip->samples.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(r.clip->samples[i], c.expected[i], 1e-6) << i;
    }
}

TEST(WavReader, SkipsUnknownChunksAndHonoursPadding) {
    // The RIFF size is left at 0, so this test also needs the reader to accept a wrong value
    // there.
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    test::putTag(b, "LIST");
    put32(b, 3); // odd size: one pad byte follows
    b.insert(b.end(), {1, 2, 3, 0});
    auto rest = wavBytes(1, 1, 8000, 16, {0x00, 0x40});
    // Leaves out the 12-byte RIFF header of the second image and appends its fmt and data chunks.
    // Without skipping the pad byte the reader would look for "fmt " one byte too early.
    b.insert(b.end(), rest.begin() + 12, rest.end());
    WavResult r = parseWav(b, "x");
    ASSERT_TRUE(r.clip) << r.error;
    // The bytes 00 40 are 0x4000, and 16384 / 32768 = 0.5.
    EXPECT_EQ(r.clip->samples, std::vector<float>{0.5f});
    EXPECT_DOUBLE_EQ(r.clip->length(), 1.0 / 8000);
}

TEST(WavReader, RejectsMalformedFilesWithAReason) {
    auto good = wavBytes(1, 1, 8000, 16, {0, 0, 0, 0});
    auto cut = good;
    // The image had 48 bytes and keeps 45, so 1 byte is left of the 4 that the data chunk claims.
    cut.resize(cut.size() - 3); // the data chunk claims more than the file holds
    auto noData = good;
    // The fmt chunk ends at byte 36, so this removes the data chunk together with its header.
    noData.resize(36);
    std::vector<uint8_t> noFmt = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    test::putTag(noFmt, "data");
    put32(noFmt, 0);
    auto badAlign = good;
    // Byte 32 is the low byte of the block align, which is 2 for 16-bit mono.
    badAlign[32] = 3;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Some headers are wrong in more than one way, and the expected text fixes which fault is
    // reported: 4-bit ADPCM also has a block align of 0, yet the encoding is named.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
        {"ADPCM", wavBytes(2, 1, 8000, 4, {0, 0}), "unsupported encoding 2"},
        {"12-bit", wavBytes(1, 1, 8000, 12, {0, 0}), "unsupported sample size 12"},
        {"float64", wavBytes(3, 1, 8000, 64, {0, 0, 0, 0, 0, 0, 0, 0}), "sample size 64"},
        {"six channels", wavBytes(1, 6, 8000, 16, {}), "unsupported channel count 6"},
        {"no channels", wavBytes(1, 0, 8000, 16, {}), "unsupported channel count 0"},
        {"rate 0", wavBytes(1, 1, 0, 16, {}), "unsupported sample rate 0"},
        {"bad block align", badAlign, "block align"},
        {"cut short", cut, "data chunk runs past the end"},
        {"no data chunk", noData, "no data chunk"},
        {"no fmt chunk", noFmt, "no fmt chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavResult r = parseWav(c.bytes, "x");
        EXPECT_FALSE(r.clip);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

} // namespace
} // namespace wr
