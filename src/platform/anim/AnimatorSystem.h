#pragma once
// Advances every animator once per frame (before the UI is laid out) and caches the clip and
// controller assets, so every animator playing a clip shares it.
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/EngineSystem.h"

#include <map>
#include <memory>
#include <string>

namespace wr {

class Animator;
class Engine;
struct LaunchOptions;

class AnimatorSystem : public EngineSystem {
  public:
    /// Takes in the animators that exist already; later ones join when they are created.
    explicit AnimatorSystem(Engine& engine);
    void presentation() override;
    /// The animators this system advances.
    ComponentRegistry<Animator>& animators() { return animators_; }
    /// The animator system of the current engine, or nullptr.
    static AnimatorSystem* current();

    /// The clip at resource path `path` (e.g. "Animations/Panels/PopIn"); nullptr with `error`.
    std::shared_ptr<AnimationClip> clip(const std::string& path, std::string& error);
    std::shared_ptr<AnimatorController> controller(const std::string& path, std::string& error);

    /// Loads through the engine's animator system when there is one, else uncached.
    static std::shared_ptr<AnimationClip> clipFor(Engine& e, const std::string& path,
                                                  std::string& error);
    static std::shared_ptr<AnimatorController> controllerFor(Engine& e, const std::string& path,
                                                             std::string& error);

  private:
    Engine& engine_;
    ComponentRegistry<Animator> animators_;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
    std::map<std::string, std::shared_ptr<AnimatorController>> controllers_;
    std::map<std::string, std::string> failures_;
};

/// Adds the animator system to `engine`.
void installAnimator(Engine& engine, const LaunchOptions& options);

} // namespace wr
