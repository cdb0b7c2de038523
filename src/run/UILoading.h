#pragma once
// The loading scene: opens the scene stored as the current level.
#include "platform/runtime/Reflect.h"

#include <memory>
#include <string>

namespace wr {

struct SceneLoad;

class UILoading : public Component {
  public:
    /// Where a stored level that names no scene leads instead.
    static constexpr const char* kFallbackScene = "MainGamePlay";

    std::string NameLevel; ///< the scene being loaded
    bool isLoading = false;

    void onStart() override;
    void onUpdate() override;

  private:
    std::shared_ptr<SceneLoad> load_;
};

} // namespace wr
