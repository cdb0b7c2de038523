/*
 * Builds a tile for each calendar day, keeps tiles and countdown in step with DailyRewards, and
 * pays out claims. A press on a tile or on the claim button reaches BtnClaim_Click, which has
 * DailyRewards make the claim; that calls back into OnClaimPrize for the panel and the money, and
 * UpdateUI then repaints the tiles. The other methods use dailyRewards without a check, so
 * onCreate has to run first.
 */
#include "progression/DailyRewardsInterface.h"

#include "economy/Economy.h"
#include "effects/FadeShorthand.h"
#include "platform/runtime/Log.h"
#include "platform/text/Tr.h"
#include "progression/DailyRewards.h"
#include "progression/RecordSprite.h"

namespace wr {

void DailyRewardsInterface::onCreate() {
    dailyRewards = DailyRewards::instance();
    // The instance can survive scene loads, so a clock already running is not started again by a
    // new window.
    if (!dailyRewards->isInitialized) dailyRewards->InitializeTimer();
    dailyRewards->onClaimPrize = [this](int32_t day) { OnClaimPrize(day); };
    buildTiles();
}

void DailyRewardsInterface::onDestroy() {
    // The callback captures this window and must not outlive it. The stored pointer is only
    // compared with the live instance before use, because DailyRewards may have been destroyed
    // first.
    if (dailyRewards && DailyRewards::_instance.get() == dailyRewards)
        dailyRewards->onClaimPrize = nullptr;
}

void DailyRewardsInterface::onEnable() {
    readyToClaim = false;
    UpdateUI();
}

void DailyRewardsInterface::onDisable() {
    resumeGameBehind();
}

void DailyRewardsInterface::buildTiles() {
    if (!dailyRewardsGroup) {
        logError("DailyRewardsInterface: " + gameObject().path() +
                 ": dailyRewardsGroup is not set; no day tiles");
        return;
    }
    // Days count from 1, as GetReward expects: seven rewards give "Day1" to "Day7".
    for (int32_t d = 1; d <= static_cast<int32_t>(dailyRewards->rewards.size()); ++d) {
        GameObject* o = engine().instantiate(dailyRewardTemplate, dailyRewardsGroup.get());
        DailyRewardUI* tile = o ? o->getComponent<DailyRewardUI>() : nullptr;
        if (!tile) {
            logError("DailyRewardsInterface: dailyRewardTemplate \"" + dailyRewardTemplate.path +
                     "\" gives no DailyRewardUI");
            // Every day uses the same template, so one failure ends the loop instead of logging
            // the same error for each day.
            return;
        }
        o->setName("Day" + std::to_string(d)); // scripts click a day by its name
        // Day and reward must be set before Initialize, which reads both.
        tile->day = d;
        tile->reward = dailyRewards->GetReward(d);
        tile->rewardInterface.reset(this);
        tile->Initialize();
        dailyRewardsUI.emplace_back(tile);
    }
}

void DailyRewardsInterface::UpdateUI() {
    dailyRewards->CheckRewards();
    bool someAvailable = false;
    for (auto& tile : dailyRewardsUI) {
        if (!tile) continue;
        // With day 3 claimed last and day 4 available, tiles 1 to 3 become claimed, 4 available
        // and 5 onwards unavailable. An availableReward of 0 matches no tile, since days start at
        // 1.
        if (tile->day == dailyRewards->availableReward) {
            tile->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            someAvailable = true;
        } else if (tile->day <= dailyRewards->lastReward) {
            tile->state = DailyRewardState::CLAIMED;
        } else {
            tile->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        tile->Refresh();
    }
    if (textTimeDue) {
        textTimeDue->gameObject().setActive(true);
        // With nothing to claim the text is left alone here; onUpdate writes the countdown into
        // it.
        if (someAvailable) textTimeDue->text = tr("You can claim your reward!");
    }
    readyToClaim = someAvailable;
    if (claimButton) claimButton->setActive(someAvailable);
}

void DailyRewardsInterface::BtnClaim_Click() {
    dailyRewards->ClaimPrize();
    readyToClaim = false;
    // Repaints after the claim is stored, so the claimed tile changes its look and its button goes
    // dead at once.
    UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int32_t day) {
    const Reward* reward = dailyRewards->GetReward(day);
    if (panelReward) fadeShorthand(true, panelReward.get(), gameObject());
    if (textDayReward) textDayReward->text = tr("Day {1}", {std::to_string(day)});
    if (!reward) {
        logError("DailyRewardsInterface: the calendar has no reward for day " +
                 std::to_string(day));
        return;
    }
    if (imageReward) imageReward->sprite = recordSprite(reward->sprite);
    // An amount below 1 marks a reward without money: the panel names its unit and nothing is
    // paid.
    if (reward->reward < 1) {
        if (textReward) textReward->text = tr(reward->unit);
        return;
    }
    if (textReward) textReward->text = Economy::IntToCurrencyString(reward->reward, ",");
    Economy::instance()->AddMoney(reward->reward);
}

void DailyRewardsInterface::ClosePanelReward() {
    if (panelReward) fadeShorthand(false, panelReward.get(), gameObject());
}

void DailyRewardsInterface::onUpdate() {
    // While a reward waits there is nothing to count down.
    if (readyToClaim) return;
    int64_t left = dailyRewards->GetTimeDifference();
    if (left <= 0) {
        if (stopsGameBehind) stopGameBehind();
        readyToClaim = true;
        // UpdateUI overwrites readyToClaim with what CheckRewards found, so if no tile is
        // available after all, the test runs again next frame.
        UpdateUI();
    } else if (textTimeDue) {
        textTimeDue->text =
            tr("Come back in {1} for your next reward", {DailyRewards::GetFormattedTime(left)});
    }
}

void DailyRewardsInterface::stopGameBehind() {
    // A second call would save the already stopped values, and resumeGameBehind would then restore
    // a time scale of 0.
    if (stoppedGame_) return;
    Time& t = engine().time();
    timeScaleBefore_ = t.timeScale;
    fixedStepBefore_ = t.fixedDeltaTime;
    engine().setTimeScale(0);
    t.fixedDeltaTime = 0;
    stoppedGame_ = true;
}

// The game behind the window runs again when the window closes.
void DailyRewardsInterface::resumeGameBehind() {
    if (!stoppedGame_) return;
    engine().setTimeScale(timeScaleBefore_);
    engine().time().fixedDeltaTime = fixedStepBefore_;
    stoppedGame_ = false;
}

void DailyRewardsInterface::reflect(TypeBuilder<DailyRewardsInterface>& t) {
    using D = DailyRewardsInterface;
    t.field("dailyRewardTemplate", &D::dailyRewardTemplate)
        .field("dailyRewardsGroup", &D::dailyRewardsGroup)
        .field("textTimeDue", &D::textTimeDue)
        .field("textDayReward", &D::textDayReward)
        .field("textReward", &D::textReward)
        .field("imageReward", &D::imageReward)
        .field("panelReward", &D::panelReward)
        .field("claimButton", &D::claimButton)
        .field("stopsGameBehind", &D::stopsGameBehind);
    t.op("BtnClaim_Click", &D::BtnClaim_Click).op("ClosePanelReward", &D::ClosePanelReward);
}

WR_REGISTER_COMPONENT(DailyRewardsInterface);

} // namespace wr
