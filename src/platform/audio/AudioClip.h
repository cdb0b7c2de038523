#pragma once
// A decoded sound: interleaved float samples at the file's own rate.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace wr {

struct AudioClip {
    std::string name;           ///< the clip's name (its file name without ".wav")
    int sampleRate = 0;         ///< frames per second
    int channels = 0;           ///< 1 (mono) or 2 (stereo)
    std::vector<float> samples; ///< interleaved, -1..1

    /// Number of sample frames.
    size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    /// Length in seconds at pitch 1.
    double length() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

/// Clips are shared between the library cache, playing voices and components.
using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace wr
