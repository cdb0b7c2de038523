#pragma once
// A loaded scene: its name, build index and root objects (which it owns).
#include <memory>
#include <string>
#include <vector>

namespace wr {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// The engine's scaled time (Time::time) when the scene became the active one.
    double openedAt() const { return openedAt_; }

  private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    double openedAt_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace wr
