/*
 * Writes the score manager's score into this object's text once at start, or 0 without a manager;
 * a free trial leaves the text untouched.
 */
#include "ui/UIUpdateBestScore.h"

#include "economy/LogicManager.h"
#include "race/ScoreManager.h"

namespace wr {

void UIUpdateBestScore::onStart() {
    if (LogicManager::instance()->isFreeTrial()) return;
    MyScore.reset(gameObject().getComponent<UIText>());
    ScoreManager* scores = ScoreManager::instance();
    Score = std::to_string(scores ? scores->score() : 0);
    if (MyScore) MyScore->text = Score;
}

WR_REGISTER_COMPONENT(UIUpdateBestScore);

} // namespace wr
