/*
 * Converts a clip to 16-bit samples, assembles the whole WAV file in memory behind a 44-byte
 * header, and writes it out in one go. The byte helpers append in order, so the sequence of calls
 * is the file layout.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace soundgen {
namespace {

void put16(std::vector<char>& b, uint32_t v) {
    // Low byte first, as WAV requires, whatever the byte order of the machine.
    b.push_back(char(v & 0xFF));
    b.push_back(char((v >> 8) & 0xFF));
}

void put32(std::vector<char>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putTag(std::vector<char>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

int16_t toPcm(double v) {
    // Clamping first keeps loud samples from wrapping round in the cast; -1 and 1 become -32767
    // and 32767.
    double s = std::clamp(v, -1.0, 1.0) * 32767.0;
    return int16_t(std::floor(s + 0.5));
}

} // namespace

std::string writeWav(const std::filesystem::path& file, const Clip& clip) {
    bool stereo = !clip.right.empty();
    uint32_t channels = stereo ? 2 : 1;
    // Channels of unequal length are cut to the shorter one.
    size_t frames = stereo ? std::min(clip.left.size(), clip.right.size()) : clip.left.size();
    uint32_t dataBytes = uint32_t(frames * channels * 2);
    std::vector<char> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // The RIFF size leaves out the first 8 of the 44 header bytes.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, channels);
    put32(b, kRate);
    put32(b, kRate * channels * 2);
    put16(b, channels * 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (size_t i = 0; i < frames; ++i) {
        put16(b, uint16_t(toPcm(clip.left[i])));
        if (stereo) put16(b, uint16_t(toPcm(clip.right[i])));
    }
    auto tmp = file;
    tmp += ".tmp" + std::to_string(getpid()); // builds may run side by side
    {
        // The stream closes at the end of this block, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out.write(b.data(), std::streamsize(b.size()))) return "cannot write " + tmp.string();
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) return "cannot rename " + tmp.string() + ": " + ec.message();
    return {};
}

} // namespace soundgen
