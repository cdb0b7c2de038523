/*
 * Turns WAV files into clips of interleaved float samples. readWavFile() loads the whole file into
 * memory and parseWav() walks its chunks, noting the format and the sample data. Decoding starts
 * only after the walk, once both are known. Every failure comes back as a null clip with a
 * message, and nothing is logged here.
 */
#include "platform/audio/WavReader.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace wr {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;
/// Larger files are refused rather than read: the game's clips are a few hundred KB.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// Assembles the value byte by byte as little-endian, so neither the host's byte order nor the
// pointer's alignment matters.
uint16_t u16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t u32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

struct Format {
    uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Returns an empty string on success, otherwise the reason for refusal. parseWav() relies on these
// checks: an accepted format has one or two channels and a block align of at least 1, so it can
// divide by it.
std::string readFormat(const uint8_t* p, uint32_t size, Format& f) {
    if (size < 16) return "fmt chunk is too short";
    f.code = u16(p);
    f.channels = u16(p + 2);
    // A rate above the int range turns negative here and fails the range check below.
    f.sampleRate = int(u32(p + 4));
    f.blockAlign = u16(p + 12);
    f.bits = u16(p + 14);
    if (f.code == kFormatExtensible) {
        // The sub-format GUID fills bytes 24 to 39, so 40 bytes must be present.
        if (size < 40) return "extensible fmt chunk is too short";
        f.code = u16(p + 24); // first two bytes of the sub-format GUID
    }
    if (f.code != kFormatPcm && f.code != kFormatFloat)
        return "unsupported encoding " + std::to_string(f.code) + " (only PCM and float)";
    if (f.channels < 1 || f.channels > 2)
        return "unsupported channel count " + std::to_string(f.channels) + " (mono or stereo)";
    if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
        return "unsupported sample rate " + std::to_string(f.sampleRate);
    bool pcmBits = f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if ((f.code == kFormatPcm && !pcmBits) || (f.code == kFormatFloat && f.bits != 32))
        return "unsupported sample size " + std::to_string(f.bits) + " bits";
    // 16-bit stereo must give 2 * 16 / 8 = 4 bytes per frame. Decoding steps through tightly
    // packed samples, so padded layouts are refused.
    if (f.blockAlign != f.channels * f.bits / 8)
        return "block align " + std::to_string(f.blockAlign) + " does not match the format";
    return {};
}

float decodeSample(const uint8_t* p, const Format& f) {
    if (f.code == kFormatFloat) {
        uint32_t bitsValue = u32(p);
        float v;
        std::memcpy(&v, &bitsValue, sizeof v);
        return v != v ? 0.0f : (v > 1 ? 1.0f : (v < -1 ? -1.0f : v)); // NaN becomes silence
    }
    switch (f.bits) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 just under
        // 1.
        return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
        return float(int16_t(u16(p))) / 32768.0f;
    case 24: {
        // Placing the three bytes at the top of the word puts their sign bit in bit 31, and the
        // shift back extends it. Bytes FF FF FF become FFFFFF00, then -1.
        int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return float(v) / 8388608.0f;
    }
    default:
        // Divides in double because a float cannot hold every 32-bit integer exactly.
        return float(double(int32_t(u32(p))) / 2147483648.0);
    }
}

} // namespace

WavResult parseWav(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return {nullptr, "not a RIFF/WAVE file"};
    std::optional<Format> format;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        size_t size = u32(chunk + 4);
        size_t body = pos + 8;
        // The loop condition guarantees body <= bytes.size(), so this subtraction cannot wrap,
        // whereas body + size might where size_t is 32 bits.
        if (size > bytes.size() - body)
            return {nullptr, std::string(reinterpret_cast<const char*>(chunk), 4) +
                                 " chunk runs past the end of the file"};
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            Format f;
            if (auto e = readFormat(bytes.data() + body, uint32_t(size), f); !e.empty())
                return {nullptr, e};
            format = f;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.data() + body;
            dataSize = size;
        }
        // A 5-byte chunk advances by 6. Chunks of other kinds are skipped the same way.
        pos = body + size + (size & 1); // chunks are padded to an even size
    }
    if (!format) return {nullptr, "no fmt chunk"};
    if (!data) return {nullptr, "no data chunk"};
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = format->sampleRate;
    clip->channels = format->channels;
    // Whole frames only: 10 data bytes at 4 bytes per frame give 2 frames, and the last 2 bytes
    // are dropped.
    size_t frames = dataSize / size_t(format->blockAlign);
    size_t bytesPerSample = size_t(format->bits / 8);
    clip->samples.resize(frames * size_t(format->channels));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = decodeSample(data + i * bytesPerSample, *format);
    return {std::move(clip), {}};
}

WavResult readWavFile(const std::filesystem::path& file, std::string name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {nullptr, "file not found"};
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return {nullptr, "cannot read the file size: " + ec.message()};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) return {nullptr, "file is larger than 64 MB"};
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    // A short read sets the stream's fail state, so a file that shrank since its size was taken is
    // reported rather than half decoded.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return {nullptr, "cannot read the file"};
    return parseWav(bytes, std::move(name));
}

} // namespace wr
