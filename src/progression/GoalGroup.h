#pragma once
// The goal's star display on the end-of-run screen: up to three stars fill one after another,
// each followed by its bonus text and the connector to the next star.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <vector>

namespace wr {

class GoalGroup : public Component {
  public:
    /// Seconds of real time between two fill steps.
    static constexpr float kFillStepSeconds = 0.02f;
    static constexpr int kMaxStars = 3;

    std::vector<Ref<UIImage>> stats;  ///< star images
    std::vector<Ref<UIImage>> thangs; ///< connectors between the stars
    std::vector<Ref<UIText>> bonuss;  ///< bonus texts under the stars
    float speed = 5;                  ///< fill per second

    /// Shows `num` (1..3) stars one after another (bound in the scenes).
    void setupStarsAndBonus(int num);

    /// Hides every star, connector and bonus text.
    void onStart() override;
    void onDestroy() override { stopAllRoutines(); }

    static void reflect(TypeBuilder<GoalGroup>& t) {
        t.field("stats", &GoalGroup::stats)
            .field("thangs", &GoalGroup::thangs)
            .field("bonuss", &GoalGroup::bonuss)
            .field("speed", &GoalGroup::speed);
        t.op("setupStarsAndBonus", &GoalGroup::setupStarsAndBonus);
    }

  private:
    Routine showStars(int num);
    Routine fill(Ref<UIImage> image);
};

} // namespace wr
