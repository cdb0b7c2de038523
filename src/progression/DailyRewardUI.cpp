/*
 * Fills and colours one day tile and passes its button press on to the window that owns it. The
 * window sets day, reward and state from outside: Initialize writes the texts and picture once
 * those are known, and Refresh must run again after each change of state. The tile decides nothing
 * about claiming itself.
 */
#include "progression/DailyRewardUI.h"

#include "platform/text/Tr.h"
#include "progression/DailyRewardsInterface.h"
#include "progression/RecordSprite.h"

namespace wr {
namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

std::string dayText(int32_t day) {
    return tr("Day {1}", {std::to_string(day)});
}

} // namespace

void DailyRewardUI::onCreate() {
    rewardInterface.reset(gameObject().getComponentInParent<DailyRewardsInterface>());
    if (AnimReadyReward) AnimReadyReward->setEnabled(false);
    if (MyButton) {
        MyButton->interactable = false;
        MyButton->onClick.addListener([this] { Claim(); });
    }
    // The unclaimed colour comes from the image as built, replacing the field's own value; it has
    // to be read before Refresh first paints over it.
    if (imageRewardBackground) colorUnclaimed = imageRewardBackground->color;
}

void DailyRewardUI::onEnable() {
    transform().setLocalRotation(Quat{});
}

void DailyRewardUI::Initialize() {
    if (textDay) textDay->text = dayText(day);
    if (textDay2) textDay2->text = dayText(day);
    // Without a reward record the tile still shows its day, but its reward text and picture stay
    // as they were.
    if (!reward) return;
    if (textReward) {
        std::string amount = std::to_string(reward->reward);
        // An amount of 0 or less shows the translated unit alone; 500 shows as "500" plus the
        // unit, or as plain "500" when showRewardName is off.
        textReward->text = reward->reward <= 0 ? tr(reward->unit)
                           : showRewardName    ? amount + " " + tr(reward->unit)
                                               : amount;
    }
    if (imageReward) imageReward->sprite = recordSprite(reward->sprite);
}

void DailyRewardUI::Refresh() {
    bool available = state == DailyRewardState::UNCLAIMED_AVAILABLE;
    bool claimed = state == DailyRewardState::CLAIMED;
    show(BGLock, !claimed);
    show(BGOpen, claimed);
    if (AnimReadyReward) {
        AnimReadyReward->rebind();
        AnimReadyReward->setEnabled(available);
    }
    if (MyButton) MyButton->interactable = available;
    if (imageRewardBackground)
        imageRewardBackground->color =
            state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
}

void DailyRewardUI::Claim() {
    // No day is passed: the window claims whichever day is available, so Refresh enables the
    // button on that day's tile alone.
    if (rewardInterface) rewardInterface->BtnClaim_Click();
}

void DailyRewardUI::reflect(TypeBuilder<DailyRewardUI>& t) {
    using D = DailyRewardUI;
    t.field("showRewardName", &D::showRewardName)
        .field("textDay", &D::textDay)
        .field("textDay2", &D::textDay2)
        .field("textReward", &D::textReward)
        .field("imageRewardBackground", &D::imageRewardBackground)
        .field("imageReward", &D::imageReward)
        .field("colorClaim", &D::colorClaim)
        .field("colorUnclaimed", &D::colorUnclaimed)
        .field("BGLock", &D::BGLock)
        .field("BGOpen", &D::BGOpen)
        .field("AnimReadyReward", &D::AnimReadyReward)
        .field("MyButton", &D::MyButton);
    t.op("Claim", &D::Claim);
}

WR_REGISTER_COMPONENT(DailyRewardUI);

} // namespace wr
