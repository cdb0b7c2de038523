#pragma once
// Advances every animator once per frame (before the UI is laid out) and caches the clip and
// controller assets, so every animator playing a clip shares it.
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/EngineSystem.h"

#include <map>
#include <memory>
#include <string>

namespace wr {

class Engine;

class AnimatorSystem : public EngineSystem {
  public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}
    void presentation() override;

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
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
    std::map<std::string, std::shared_ptr<AnimatorController>> controllers_;
    std::map<std::string, std::string> failures_;
};

} // namespace wr
