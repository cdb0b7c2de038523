#pragma once
// The water's trigger volume (tagged "Water"): a splash for whatever falls in, at most one per
// `timeCheck` seconds, and the list of fallen bodies the sharks hunt.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class Water2DController : public Component {
  public:
    static constexpr const char* kTag = "Water";
    static constexpr const char* kSplashEffect = "bongbongwater";
    /// The splash stands this far below the water object, scaled up and turned to face up.
    static constexpr float kSplashDrop = 0.25f;
    static constexpr float kSplashScale = 5;

    LayerMask layers;
    std::vector<Ref<GameObject>> Targets;
    float count = 0;
    float timeCheck = 0.25f;
    bool isBlock = false;

    /// The bodies that fell in, in order (an object entering twice is listed twice).
    std::vector<Ref<GameObject>>& getTarget() { return Targets; }

    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<Water2DController>& t) {
        t.field("layers", &Water2DController::layers)
            .field("timeCheck", &Water2DController::timeCheck);
    }

  private:
    void splash(GameObject& entering);
};

} // namespace wr
