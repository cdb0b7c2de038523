#pragma once
// A named animation: keyframed tracks on the animated object and its children (by path) and
// timed operation calls. Clips are shared data: every animator playing one sees the same clip.
#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace wr {

class GameObject;

/// What a track drives. Position is the anchored position of a UI rectangle, else the local
/// position; Alpha is a canvas group's opacity, else the graphic's colour alpha.
enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Active, FillAmount, SizeDelta };
enum class KeyInterpolation { Linear, Step, Smooth };

using AnimValue = std::array<float, 4>;

struct AnimKey {
    float time = 0; ///< seconds at the clip's authored frame rate
    AnimValue value{};
};

struct AnimTrack {
    std::string path; ///< "" is the animated object itself, "A/B" a descendant
    AnimProperty property = AnimProperty::Position;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    int width = 1; ///< numbers per key (2 or 3 for vectors, 4 for colours)
    std::vector<AnimKey> keys;
    /// The track's value at clip time `t` (held before the first and after the last key).
    AnimValue sample(float t) const;
};

struct AnimEvent {
    float time = 0;
    std::string path;      ///< object whose component has the operation
    std::string component; ///< optional registered type name
    std::string operation;
    std::string argument; ///< optional value for a one-value operation
};

class AnimationClip {
  public:
    std::string name;
    float length = 0; ///< seconds at the authored frame rate
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;

    /// Frames per second the keys were authored at.
    float authoredFrameRate() const { return authoredFrameRate_; }
    /// Playback frame rate: above the authored one plays faster, below slower.
    float frameRate() const { return frameRate_; }
    void setFrameRate(float fps) { frameRate_ = fps > 0 ? fps : frameRate_; }
    /// Clip seconds per second of play at speed 1.
    float playbackRate() const { return frameRate_ / authoredFrameRate_; }
    /// Clip time shown at `stateTime` seconds into the state (looped or held at the end).
    float clipTime(float stateTime) const;

    /// Reads a clip document; nullptr with `error` ("where: what") when it is malformed.
    static std::shared_ptr<AnimationClip> parse(const nlohmann::json& doc, const std::string& file,
                                                std::string& error);

  private:
    float authoredFrameRate_ = 60;
    float frameRate_ = 60;
};

/// Property names as written in clip files ("position", "scale", ...).
const char* propertyName(AnimProperty p);

} // namespace wr
