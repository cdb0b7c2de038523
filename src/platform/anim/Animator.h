#pragma once
// Plays a controller's states (or one clip) on its object and the children named by the
// tracks; triggers and booleans drive the transitions.
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace wr {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
  public:
    std::string controller; ///< controller asset ("Animations/Gold/Counter"); wins over `clip`
    std::string clip;       ///< a single clip asset, played as the only state
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;
    bool keepStateOnDisable = false; ///< false: disabling returns to the default state

    /// Sets a trigger; it stays set until a transition uses it.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    /// Jumps to the named state at its start.
    void play(const std::string& state);
    /// Restores the values the animation found when it first bound, re-finds its targets and
    /// restarts the default state with default parameters.
    void rebind();
    /// Advances by `seconds` of this animator's clock and applies the pose (the animator
    /// system calls it every frame through tick()).
    void update(float seconds);
    /// One frame on the clock chosen by `updateMode`.
    void tick();

    std::string currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    /// Seconds of clip time into the current state.
    float stateTime() const { return time_; }
    /// State time over the clip length (counts loops).
    float normalizedTime() const;
    /// The current state's clip (shared with every animator that plays it), or nullptr.
    std::shared_ptr<AnimationClip> currentClip() const;
    /// False when its controller or clip cannot be loaded.
    bool ready() { return load(); }

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<Animator>& t) {
        t.field("controller", &Animator::controller)
            .field("clip", &Animator::clip)
            .field("updateMode", &Animator::updateMode)
            .field("speed", &Animator::speed)
            .field("keepStateOnDisable", &Animator::keepStateOnDisable);
        t.op("rebind", &Animator::rebind).op("setTrigger", &Animator::setTrigger);
        t.op("play", &Animator::play);
    }

  private:
    struct Saved {
        Ref<GameObject> object;
        AnimProperty property;
        AnimValue value;
        int width;
    };
    bool load();
    void bind();
    void enterState(int index);
    void resetMachine(bool resetParameters);
    bool takeTransition();
    bool conditionsHold(const AnimTransition& t) const;
    void fireEvents(float from, float to);
    void applyPose();
    std::string who() const;

    std::shared_ptr<AnimatorController> controller_;
    bool loadFailed_ = false;
    bool bound_ = false;
    int state_ = 0;
    float time_ = 0;
    float entryTime_ = -1; ///< events at the start of a state fire once after entering
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    /// Targets of each track, per clip.
    std::map<const AnimationClip*, std::vector<Ref<GameObject>>> targets_;
    std::vector<Saved> initial_;
};

} // namespace wr

WR_ENUM_NAMES(wr::AnimatorUpdateMode, "Normal", "UnscaledTime");
