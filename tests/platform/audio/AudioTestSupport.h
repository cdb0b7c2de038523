/*
 * Builds WAV files in memory and writes them to disk, so that tests need no stored sound files.
 * The put helpers append little-endian fields to a byte vector, `wavBytes` uses them to put a
 * header in front of sample data, and `pcm16` makes that data from a function. `writeToneWav`
 * joins these steps into one call.
 */
#pragma once
// Small WAV files for audio tests (in folders of support/TempDir.h).
#include "support/TempDir.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace wr::test {

// Low byte first, as WAV requires: 0x1234 becomes 34 12. Bits above the lower 16 are dropped.
inline void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Copies exactly four characters without a terminator, so `t` must have at least four; "fmt "
// needs its trailing space.
inline void putTag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(t[i]));
}

/// A canonical WAV: "RIFF", a 16-byte fmt chunk, and `data` as the data chunk.
inline std::vector<uint8_t> wavBytes(uint16_t format, uint16_t channels, uint32_t rate,
                                     uint16_t bits, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    b.reserve(44 + data.size());
    putTag(b, "RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's header, 36 in all, plus the samples.
    put32(b, uint32_t(36 + data.size()));
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, uint16_t(channels * bits / 8));
    put16(b, bits);
    putTag(b, "data");
    put32(b, uint32_t(data.size()));
    for (uint8_t v : data)
        b.push_back(v);
    return b;
}

/// 16-bit PCM bytes of `frames` frames; `value(frame, channel)` in -1..1.
inline std::vector<uint8_t> pcm16(size_t frames, int channels,
                                  const std::function<double(size_t, int)>& value) {
    std::vector<uint8_t> d;
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            put16(d, uint16_t(int16_t(std::lround(value(i, c) * 32767))));
    return d;
}

inline void writeFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

/// Writes "<folder>/<name>.wav": a quiet 440 Hz tone of `seconds` at `rate`.
inline void writeToneWav(const std::filesystem::path& folder, const std::string& name,
                         double seconds, uint32_t rate = 24000, int channels = 1) {
    auto frames = size_t(std::lround(seconds * rate));
    writeFile(folder / (name + ".wav"),
              wavBytes(1, uint16_t(channels), rate, 16, pcm16(frames, channels, [&](size_t i, int) {
                           // The channel is ignored, so stereo files carry the same tone on both
                           // sides.
                           return 0.25 * std::sin(6.283185307 * 440.0 * double(i) / rate);
                       })));
}

} // namespace wr::test
