#pragma once
// The end-of-trial panel of a map played on free trial: the map's price, and what the trial run
// did (its score and statistics), so the player sees what the map gives before buying it.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <cstdint>
#include <string>

namespace wr {

struct RaceStats;

class UIFreeTrailPn : public Component {
  public:
    Ref<UIText> TxtPricesMap;
    Ref<UIText> scoreText; ///< "Score 930"
    Ref<UIText> statsText; ///< "Air time 4.6s  ·  Height 9.7m  ·  Distance 63.5m  ·  Fractures 10"

    /// Writes `prices` into the price text.
    void setonStart(const std::string& prices) {
        if (TxtPricesMap) TxtPricesMap->text = prices;
    }
    /// Shows the trial run's score and statistics.
    void showRun(const RaceStats& stats, int32_t score);
    /// The statistics line of `stats`.
    static std::string statsLine(const RaceStats& stats);

    static void reflect(TypeBuilder<UIFreeTrailPn>& t) {
        t.field("TxtPricesMap", &UIFreeTrailPn::TxtPricesMap)
            .field("scoreText", &UIFreeTrailPn::scoreText)
            .field("statsText", &UIFreeTrailPn::statsText);
    }
};

} // namespace wr
