#pragma once
// 16-bit PCM WAV output of generated clips.
#include "Dsp.h"

#include <filesystem>
#include <string>

namespace soundgen {

/// A finished clip: mono, or stereo with `right` filled.
struct Clip {
    Mono left;
    Mono right; ///< empty for mono
};

/// Writes `clip` as 16-bit PCM at kRate, through a temporary file renamed into place, so a
/// reader never sees half a file. Returns an error text, empty on success.
std::string writeWav(const std::filesystem::path& file, const Clip& clip);

} // namespace soundgen
