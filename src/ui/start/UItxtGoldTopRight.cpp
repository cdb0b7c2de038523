/*
 * Keeps a gold label in step with the balance. The start writes the balance at once and listens
 * for gold changes; a change then starts a routine that steps the number towards the new balance
 * and ends by writing the exact value. The label's own text holds the counter's state, so a change
 * in mid-count goes on from the number on screen.
 */
#include "ui/start/UItxtGoldTopRight.h"

#include "core/CoroutineManager.h"
#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/Economy.h"

#include <cmath>
#include <cstdlib>

namespace wr {
namespace {

std::string currency(int64_t n) {
    return Economy::IntToCurrencyString(n, ",");
}

/// The object whose routines outlive the counter's panel.
Component* routineOwner(Component& self) {
    if (Component* run = RunLink::routineOwner()) return run;
    if (CoroutineManager* runner = CoroutineManager::instance()) return runner;
    return &self;
}

} // namespace

// The step stays the same for a whole count, so large gaps take about 50 ticks whatever their
// size: a gap of 1000 gives 20, 75 gives 1.5 and so 2, 25 gives 0.5 and so 0.
int64_t UItxtGoldTopRight::stepFor(int64_t shown, int64_t target) {
    double gap = static_cast<double>(std::llabs(target - shown));
    return static_cast<int64_t>(std::nearbyint(gap * kStepShare)); // rounds halves to even
}

int64_t UItxtGoldTopRight::shownNumber(const std::string& text) {
    std::string digits;
    // Separators go first because strtoll stops at the first character that is no digit: "12,345"
    // would read as 12.
    for (char c : text)
        if (c != ',' && c != ' ') digits += c;
    char* end = nullptr;
    long long v = std::strtoll(digits.c_str(), &end, 10);
    return end && end != digits.c_str() ? v : 0;
}

void UItxtGoldTopRight::onStart() {
    txtGold.reset(gameObject().getComponent<UIText>());
    if (Economy* gold = Economy::instance())
        if (txtGold) txtGold->text = currency(gold->money());
    RegisterListener(this, EventID::OnChangeGold, &UItxtGoldTopRight::onGoldChanged);
    registered_ = true;
}

void UItxtGoldTopRight::onDestroy() {
    if (registered_) RemoveEvent(this, EventID::OnChangeGold, &UItxtGoldTopRight::onGoldChanged);
}

void UItxtGoldTopRight::onGoldChanged() {
    Economy* gold = Economy::instance();
    if (!txtGold || !gold) return;
    int64_t shown = shownNumber(txtGold->text), target = gold->money();
    int64_t step = stepFor(shown, target);
    if (step == 0) {
        // A change too small to count shows the new balance at once.
        txtGold->text = currency(target);
        return;
    }
    // Ends the running count, or two routines would write different numbers to one label. The
    // owner is remembered because routineOwner may pick another object by the next change.
    if (countOwner_ && counting_) countOwner_->stopRoutine(counting_);
    countOwner_.reset(routineOwner(*this));
    counting_ = countOwner_->startRoutine(count(txtGold, shown, target, step));
}

Routine UItxtGoldTopRight::count(Ref<UIText> label, int64_t shown, int64_t target, int64_t step) {
    int64_t dir = shown < target ? 1 : -1;
    // The last step may pass the target: from 0 to 1010 in steps of 20 the count ends at 1020, and
    // the write after the loop puts 1010 there. The label is tested again after each wait, as it
    // may be gone by then.
    while (label && (dir > 0 ? shown < target : target < shown)) {
        shown += dir * step;
        label->gameObject().setActive(true);
        label->setEnabled(true);
        label->text = currency(shown);
        co_await Wait::realSeconds(kTickSeconds);
    }
    // Another change may have come meanwhile: end on the balance of now.
    if (Economy* gold = Economy::instance())
        if (label) label->text = currency(gold->money());
    co_await Wait::frames(1);
}

WR_REGISTER_COMPONENT(UItxtGoldTopRight);

} // namespace wr
