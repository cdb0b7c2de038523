#pragma once
// Decoding of RIFF/WAVE files: PCM 8, 16, 24 and 32 bit and 32-bit float, mono or stereo.
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace wr {

/// Outcome of a decode: a clip, or an error text saying what is wrong with the data.
struct WavResult {
    AudioClipRef clip;
    std::string error;
};

/// Decodes the bytes of a WAV file; the clip is named `name`.
WavResult parseWav(std::span<const uint8_t> bytes, std::string name);
/// Reads and decodes a WAV file; the error names what is wrong (not the file itself).
WavResult readWavFile(const std::filesystem::path& file, std::string name);

} // namespace wr
