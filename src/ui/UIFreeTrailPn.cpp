#include "ui/UIFreeTrailPn.h"

#include "core/RaceStats.h"
#include "ui/RaceFinishSplash.h"

namespace wr {

std::string UIFreeTrailPn::statsLine(const RaceStats& stats) {
    const char* dot = "  \u00b7  ";
    return std::string("Air time ") + RaceFinishSplash::secondsText(stats.airTime) + dot +
           "Height " + RaceFinishSplash::metresText(stats.maxHeight) + dot + "Distance " +
           RaceFinishSplash::metresText(stats.maxDistance) + dot + "Fractures " +
           std::to_string(stats.fracturesCount);
}

void UIFreeTrailPn::showRun(const RaceStats& stats, int32_t score) {
    if (scoreText) scoreText->text = "Score " + std::to_string(score);
    if (statsText) statsText->text = statsLine(stats);
}

WR_REGISTER_COMPONENT(UIFreeTrailPn);

} // namespace wr
