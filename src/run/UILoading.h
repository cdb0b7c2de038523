#pragma once
// The loading scene: opens the scene stored as the current level.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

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
    Ref<UIText> Destination; ///< names where the player is going (optional)
    Ref<UIImage> Progress;   ///< a filled bar following the load (optional)

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UILoading>& t) {
        t.field("Destination", &UILoading::Destination).field("Progress", &UILoading::Progress);
    }

  private:
    std::shared_ptr<SceneLoad> load_;
};

} // namespace wr
