/*
 * Keeps a listener list per event and calls it synchronously on a post; the free functions forward
 * to the current instance and do nothing without one.
 */
#include "core/EventDispatcher.h"

namespace wr {

void EventDispatcher::RegisterListener(EventID eventID, EventListener listener) {
    // Creates the entry even when the listener has no function and is not added.
    auto& list = _listeners[eventID];
    if (listener.fn) list.push_back(std::move(listener));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventListener& listener) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r)
        if (*r == listener) {
            // base() points one past the reverse iterator's element, hence the std::next.
            list.erase(std::next(r).base());
            return;
        }
}

void EventDispatcher::PostEvent(EventID eventID, const EventParam& param) {
    auto i = static_cast<int>(eventID);
    // Counted before the lookup, so posts nobody listens to count too.
    if (i >= 0 && i < kEventCount) counts()[i] += 1;
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    // RemoveListener leaves emptied lists behind; the next post drops them here.
    if (it->second.empty()) {
        _listeners.erase(it);
        return;
    }
    // A snapshot: changes made by listeners apply from the next post on.
    std::vector<EventListener> snapshot = it->second;
    for (auto& l : snapshot)
        l.fn(param);
}

void EventDispatcher::ClearAllListener() {
    _listeners.clear();
}

void PostEvent(const Component*, EventID eventID) {
    if (auto* bus = EventDispatcher::instance()) bus->PostEvent(eventID, {});
}

void PostEvent(const Component*, EventID eventID, const EventParam& param) {
    if (auto* bus = EventDispatcher::instance()) bus->PostEvent(eventID, param);
}

WR_REGISTER_COMPONENT(EventDispatcher);

} // namespace wr
