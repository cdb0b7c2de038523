/*
 * Copies the component's sample fields into a RaceStats at start and hands it to the GUI manager,
 * which opens the end-of-run screen. The double-gold button and popup follow as two independent
 * options. Without a GUI manager nothing happens.
 */
#include "ui/UIRaceFinishPreview.h"

#include "core/RaceStats.h"
#include "race/CurrentScoreListener.h"
#include "ui/GUIManager.h"
#include "ui/UIx2popup.h"

namespace wr {

void UIRaceFinishPreview::reflect(TypeBuilder<UIRaceFinishPreview>& t) {
    t.field("airTime", &UIRaceFinishPreview::airTime)
        .field("maxHeight", &UIRaceFinishPreview::maxHeight)
        .field("maxDistance", &UIRaceFinishPreview::maxDistance)
        .field("fracturesCount", &UIRaceFinishPreview::fracturesCount)
        .field("percentCar", &UIRaceFinishPreview::percentCar)
        .field("totalMoneyEarnfinal", &UIRaceFinishPreview::totalMoneyEarnfinal)
        .field("score", &UIRaceFinishPreview::score)
        .field("goalDisplayName", &UIRaceFinishPreview::goalDisplayName)
        .field("goalUnits", &UIRaceFinishPreview::goalUnits)
        .field("showDoubleGoldButton", &UIRaceFinishPreview::showDoubleGoldButton)
        .field("showDoubleGoldPopup", &UIRaceFinishPreview::showDoubleGoldPopup);
}

void UIRaceFinishPreview::onStart() {
    GUIManager* gui = GUIManager::Instance.get();
    if (!gui) return;
    RaceStats stats;
    stats.airTime = airTime;
    stats.maxHeight = maxHeight;
    stats.maxDistance = maxDistance;
    stats.fracturesCount = fracturesCount;
    stats.percentCar = percentCar;
    stats.totalMoneyEarned = stats.totalMoneyEarnfinal = totalMoneyEarnfinal;
    LevelGoal goal;
    goal.goalDisplayName = goalDisplayName;
    // The sample goal is always a completed one; no field selects another outcome.
    goal.progress = GoalProgress::completed;
    goal.Stats.numStats = goalUnits;
    stats.goal = goal;
    // The score travels through a static instead of the stats, so it is set before the screen
    // opens.
    CurrentScoreListener::numScore = score;
    gui->ShowRaceStats(stats);
    if (showDoubleGoldButton) gui->setBtnX2GoldFinish(true);
    if (showDoubleGoldPopup && gui->x2popup) {
        // Filled before it is shown: the default 12345 gives the popup 12345 and 24690.
        if (auto* popup = gui->x2popup->getComponentInChildren<UIx2popup>(true))
            popup->setonStart(totalMoneyEarnfinal, 2 * totalMoneyEarnfinal);
        gui->setx2popup(true);
    }
}

WR_REGISTER_COMPONENT(UIRaceFinishPreview);

} // namespace wr
