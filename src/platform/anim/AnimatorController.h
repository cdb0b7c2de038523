#pragma once
// The state machine an animator runs: parameters (triggers and booleans), states that play
// clips, and transitions taken on conditions or at an exit time.
#include "platform/anim/AnimationClip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wr {

struct AnimParameter {
    enum class Type { Trigger, Bool };
    std::string name;
    Type type = Type::Trigger;
    bool defaultValue = false; ///< booleans only
};

struct AnimCondition {
    std::string parameter; ///< a trigger (must be set) or a boolean (must equal `value`)
    bool value = true;
};

struct AnimTransition {
    int from = -1; ///< state index; -1: from any state (except the target itself)
    int to = 0;
    std::vector<AnimCondition> conditions;
    float exitTime = -1; ///< normalized time of the state to wait for; < 0: none
};

struct AnimState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; ///< may be null: the state animates nothing
    float speed = 1;
};

class AnimatorController {
  public:
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    int defaultState = 0;

    int stateIndex(const std::string& name) const;
    const AnimParameter* parameter(const std::string& name) const;

    /// Loads a clip by resource path; nullptr with `error` when it cannot.
    using ClipLoader =
        std::function<std::shared_ptr<AnimationClip>(const std::string& path, std::string& error)>;
    /// Reads a controller document; nullptr with `error` ("where: what") when malformed.
    static std::shared_ptr<AnimatorController> parse(const nlohmann::json& doc,
                                                     const std::string& file,
                                                     const ClipLoader& loadClip,
                                                     std::string& error);
    /// A controller of one looping or one-shot state playing `clip`.
    static std::shared_ptr<AnimatorController> single(std::shared_ptr<AnimationClip> clip);
};

} // namespace wr
