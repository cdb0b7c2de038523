/*
 * Fills the end-of-run screen from one RaceStats record and keeps the gold row up to date
 * afterwards. ShowRaceStats settles the score first, then writes labels and values, starts the
 * gold count and finishes with the goal group. Both it and the double-gold listener go through
 * showGold, which owns shownGold_ and the one running count routine. onStart subscribes to the ads
 * manager and onDestroy gives the subscription back.
 */
#include "ui/RaceFinishSplash.h"

#include "core/RaceStats.h"
#include "economy/Economy.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"
#include "platform/ui/NumberFormat.h"
#include "progression/Level0GoalManager.h"
#include "race/CurrentScoreListener.h"
#include "race/ScoreManager.h"
#include "services/AdsManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wr {
namespace {

// Text fields are optional: an unset one is skipped.
void setText(const Ref<UIText>& t, const std::string& s) {
    if (t) t->text = s;
}

} // namespace

void RaceFinishSplash::reflect(TypeBuilder<RaceFinishSplash>& t) {
    t.field("airTimeStatText", &RaceFinishSplash::airTimeStatText)
        .field("maxHeightStatText", &RaceFinishSplash::maxHeightStatText)
        .field("maxDistanceStatText", &RaceFinishSplash::maxDistanceStatText)
        .field("fracturesStatText", &RaceFinishSplash::fracturesStatText)
        .field("airTimeValueText", &RaceFinishSplash::airTimeValueText)
        .field("maxHeightValueText", &RaceFinishSplash::maxHeightValueText)
        .field("maxDistanceValueText", &RaceFinishSplash::maxDistanceValueText)
        .field("fracturesCountValueText", &RaceFinishSplash::fracturesCountValueText)
        .field("raceFinishedText", &RaceFinishSplash::raceFinishedText)
        .field("totalMoneyEarnedText", &RaceFinishSplash::totalMoneyEarnedText)
        .field("txtX2", &RaceFinishSplash::txtX2)
        .field("TxtCuxtomBonus", &RaceFinishSplash::TxtCuxtomBonus)
        .field("goalGroup", &RaceFinishSplash::goalGroup)
        .field("Goaltxt", &RaceFinishSplash::Goaltxt)
        .field("levelGoalRewardText", &RaceFinishSplash::levelGoalRewardText)
        .field("goalProgressText", &RaceFinishSplash::goalProgressText)
        .field("BestScoreImg", &RaceFinishSplash::BestScoreImg)
        .field("TotalScoreVal", &RaceFinishSplash::TotalScoreVal)
        .field("FontFinish", &RaceFinishSplash::FontFinish)
        .field("goldCountSeconds", &RaceFinishSplash::goldCountSeconds);
}

std::string RaceFinishSplash::secondsText(float seconds) {
    return tr("{1}s", {formatGrouped(static_cast<double>(seconds), 1)});
}

std::string RaceFinishSplash::metresText(float metres) {
    return tr("{1}m", {formatGrouped(static_cast<double>(metres), 1)});
}

std::string RaceFinishSplash::percentText(float percent) {
    // to_chars without a precision writes the fewest digits that read back as the same float, and
    // uses "." in any locale: 0.1f gives "0.1%", not a long tail of digits.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent);
    if (ec != std::errc()) return "0%";
    return std::string(buf, end) + "%";
}

std::string RaceFinishSplash::goalProgressFor(const RaceStats& stats) {
    if (!stats.goal) return "";
    const char* dash = "\u2014 ";
    // The cast yields null both for another kind of goal and for no goal manager at all; either
    // case falls through to the done / not yet text.
    if (auto* distance = dynamic_cast<Level0GoalManager*>(LevelGoalManager::instance.get())) {
        // The distance goal is reached from its first grade on.
        auto metres = static_cast<long>(std::floor(std::max(stats.maxDistance, 0.0f)));
        return dash + std::to_string(metres) + " / " +
               std::to_string(std::lround(distance->gradeFrom(1))) + " m";
    }
    return std::string(dash) +
           (stats.goal->progress == GoalProgress::completed ? tr("done") : tr("not yet"));
}

void RaceFinishSplash::onStart() {
    AllTextInFinishPopUp.clear();
    for (UIText* t : gameObject().getComponentsInChildren<UIText>(true)) {
        AllTextInFinishPopUp.emplace_back(t);
        if (!FontFinish.empty()) t->font = FontFinish;
    }
    listenForDoubleGold();
}

// Without an ads manager nothing is subscribed and videoListener_ stays -1, which onDestroy reads
// as nothing to remove.
void RaceFinishSplash::listenForDoubleGold() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    Ref<RaceFinishSplash> self(this);
    videoListener_ = ads->OnVideoEnded.addListener([self](RewardType type, bool paid) {
        // Other reward types and videos that did not pay leave the row unchanged; the `self` test
        // covers a screen that is gone by the time the video ends.
        if (!self || type != RewardType::Forx2Coin || !paid) return;
        // The popup's video pays the double; the button's pays the amount a second time.
        self->showGold(2 * self->shownGold_, false);
    });
}

void RaceFinishSplash::onDestroy() {
    if (AdsManager* ads = AdsManager::Instance.get(); ads && videoListener_ >= 0)
        ads->OnVideoEnded.removeListener(videoListener_);
    videoListener_ = -1;
}

void RaceFinishSplash::ShowRaceStats(const RaceStats& Stats) {
    // 1.-2. quiet, and the score
    Audio::pauseAll();
    SetupScore();
    // Labels and title.
    setText(airTimeStatText, kAirTimeLabel);
    setText(maxHeightStatText, kHeightLabel);
    setText(maxDistanceStatText, kDistanceLabel);
    setText(fracturesStatText, kFracturesLabel);
    setText(raceFinishedText, kTitle);
    // Values.
    setText(airTimeValueText, secondsText(Stats.airTime));
    setText(maxHeightValueText, metresText(Stats.maxHeight));
    setText(maxDistanceValueText, metresText(Stats.maxDistance));
    setText(fracturesCountValueText, std::to_string(Stats.fracturesCount));
    setText(TxtCuxtomBonus, percentText(Stats.percentCar));
    // isCarculatedStats protects a reward already written, so showing the stats again does not
    // reset it to "+0".
    if (!isCarculatedStats) setText(levelGoalRewardText, "+0"); // a written goal line stays
    showGold(Stats.totalMoneyEarnfinal, true);
    // The level goal.
    if (!Stats.goal) {
        if (goalGroup) goalGroup->setActive(false);
        return;
    }
    if (goalGroup) goalGroup->setActive(true);
    setText(Goaltxt, Stats.goal->goalDisplayName);
    setText(goalProgressText, goalProgressFor(Stats));
    // The reward is written the first time a completed goal is shown; the flag then keeps it.
    if (Stats.goal->progress == GoalProgress::completed && !isCarculatedStats) {
        isCarculatedStats = true;
        setText(levelGoalRewardText, "+" + std::to_string(Stats.goal->Stats.numStats));
    } else if (Stats.goal->progress == GoalProgress::failed) {
        log(kFailedGoalLog);
    }
}

// shownGold_ and the x2 text take the final amount at once, even while the main row is still
// counting.
void RaceFinishSplash::showGold(int32_t gold, bool count) {
    shownGold_ = gold;
    setText(txtX2, std::to_string(gold));
    // An older count has to stop first, or it would go on overwriting the row with its own amounts
    // each frame.
    if (counting_) stopRoutine(counting_);
    counting_ = {};
    if (count)
        counting_ = startRoutine(countGold(gold));
    else
        setText(totalMoneyEarnedText, Economy::IntToCurrencyString(gold, ","));
}

Routine RaceFinishSplash::countGold(int32_t gold) {
    // Counts up in real time; the last text is always the exact amount.
    float elapsed = 0;
    while (elapsed < goldCountSeconds) {
        // The count is fast at first and slows towards the end: for 1000 gold over 1.2 s, at 0.6 s
        // share is 0.5, eased is 1 - 0.5 * 0.5 = 0.75, and the row shows 750.
        float share = std::clamp(elapsed / goldCountSeconds, 0.0f, 1.0f);
        float eased = 1 - (1 - share) * (1 - share);
        setText(totalMoneyEarnedText,
                Economy::IntToCurrencyString(static_cast<int64_t>(gold * eased), ","));
        co_await Wait::frames(1);
        // Unscaled time keeps the count running while game time is slowed or paused; the cap stops
        // one long frame from skipping most of it.
        elapsed += std::min(engine().time().unscaledDeltaTime, kMaximumDeltaTime);
    }
    // Written from the integer, since gold * eased is a float product cut to a whole number, and
    // the loop ends without having drawn a share of 1.
    setText(totalMoneyEarnedText, Economy::IntToCurrencyString(gold, ","));
    counting_ = {};
}

void RaceFinishSplash::SetupScore() {
    int32_t score = CurrentScoreListener::numScore;
    setText(TotalScoreVal, std::to_string(score));
    ScoreManager* scores = ScoreManager::instance();
    // Decided before setScore, because afterwards the comparison could no longer tell. An equal
    // score is no new best, and without a score manager the badge stays off.
    bool newBest = scores && scores->score() < score;
    if (newBest) scores->setScore(score);
    if (BestScoreImg) {
        BestScoreImg->setEnabled(newBest);
        BestScoreImg->gameObject().setActive(newBest);
    }
    // numScore is static and outlives this screen, so clearing it keeps this run's points out of
    // the next one. It must stay after the reads above.
    CurrentScoreListener::numScore = 0;
}

WR_REGISTER_COMPONENT(RaceFinishSplash);

} // namespace wr
