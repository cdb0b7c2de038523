/*
 * Broadcasts pointer events to all listeners and offers scripted clicks to click listeners until
 * one accepts. Both lists draw their tokens from one counter, starting at 1.
 */
#include "platform/input/PointerEvents.h"

#include "platform/runtime/ProcessState.h"

#include <utility>

namespace wr {
namespace {
std::vector<std::pair<int, PointerEvents::Listener>>& listeners() {
    static std::vector<std::pair<int, PointerEvents::Listener>> v;
    return v;
}
std::vector<std::pair<int, PointerEvents::ClickListener>>& clickListeners() {
    static std::vector<std::pair<int, PointerEvents::ClickListener>> v;
    return v;
}
struct ListenerIdSlot {
    int next = 1;
};
} // namespace

int PointerEvents::subscribe(Listener l) {
    // The entry takes the current number; the line below returns that same number and moves the
    // counter on.
    listeners().emplace_back(ProcessState::of<ListenerIdSlot>().next, std::move(l));
    return ProcessState::of<ListenerIdSlot>().next++;
}
void PointerEvents::unsubscribe(int token) {
    std::erase_if(listeners(), [&](auto& p) { return p.first == token; });
}
void PointerEvents::post(const PointerEvent& e) {
    // Works on a copy, so a listener may subscribe or unsubscribe during the call. One removed
    // meanwhile still gets this event.
    auto copy = listeners();
    for (auto& [_, l] : copy)
        l(e);
}
bool PointerEvents::postClick(const std::string& objectPath) {
    // Asked in order of subscription; the first to return true ends the search.
    auto copy = clickListeners();
    for (auto& [_, l] : copy)
        if (l(objectPath)) return true;
    return false;
}
int PointerEvents::subscribeClicks(ClickListener l) {
    clickListeners().emplace_back(ProcessState::of<ListenerIdSlot>().next, std::move(l));
    return ProcessState::of<ListenerIdSlot>().next++;
}
void PointerEvents::unsubscribeClicks(int token) {
    std::erase_if(clickListeners(), [&](auto& p) { return p.first == token; });
}

} // namespace wr
