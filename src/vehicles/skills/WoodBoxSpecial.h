#pragma once
// A breakable box that completes a level's mission step once something (usually a tank shot)
// knocks it away fast: it hands the level-goal manager a completed goal, notes the road map
// and scores its points. It counts once.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

class WoodBoxSpecial : public Component {
  public:
    /// Squared speed (units²/s²) from which the box counts: speed 10.
    static constexpr float kCountingSqrSpeed = 100;

    bool isGoal = false; ///< it has counted
    int32_t Score = 0;   ///< points it scores

    void onUpdate() override;

    static void reflect(TypeBuilder<WoodBoxSpecial>& t) {
        t.field("isGoal", &WoodBoxSpecial::isGoal).field("Score", &WoodBoxSpecial::Score);
    }

  private:
    void count();
};

} // namespace wr
