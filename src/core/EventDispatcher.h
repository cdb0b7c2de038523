#pragma once
// The game's one publish/subscribe bus. Posts are synchronous: every listener has run when
// PostEvent returns.
#include "core/EventID.h"
#include "core/EventParam.h"
#include "core/SingletonBehaviour.h"
#include "platform/runtime/ProcessState.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace wr {

/// A handler bound to its owner; equal when owner and handler are the same.
struct EventListener {
    const void* owner = nullptr;
    std::type_index ownerType = typeid(void);
    std::string handlerKey; // bytes of the member handler, for equality
    std::function<void(const EventParam&)> fn;

    bool operator==(const EventListener& o) const {
        return owner == o.owner && ownerType == o.ownerType && handlerKey == o.handlerKey;
    }

    template <class C> static EventListener bind(C* owner, void (C::*handler)(const EventParam&)) {
        EventListener l{owner, typeid(C), keyOf(handler), {}};
        if (owner && handler)
            l.fn = [owner, handler](const EventParam& p) { (owner->*handler)(p); };
        return l;
    }
    template <class C> static EventListener bind(C* owner, void (C::*handler)()) {
        EventListener l{owner, typeid(C), keyOf(handler), {}};
        if (owner && handler) l.fn = [owner, handler](const EventParam&) { (owner->*handler)(); };
        return l;
    }

  private:
    template <class H> static std::string keyOf(H handler) {
        std::string k(sizeof(H), '\0');
        std::memcpy(k.data(), &handler, sizeof(H));
        return k;
    }
};

class EventDispatcher : public SingletonBehaviour<EventDispatcher> {
  public:
    /// Appends `listener` to the list of `eventID` (duplicates allowed).
    void RegisterListener(EventID eventID, EventListener listener);
    /// Removes the last registration equal to `listener`; the entry stays.
    void RemoveListener(EventID eventID, const EventListener& listener);
    /// Calls a snapshot of the listeners of `eventID`, in registration order.
    void PostEvent(EventID eventID, const EventParam& param = {});
    void ClearAllListener();

    /// Entries of the bus: event to listeners in registration order.
    const std::map<EventID, std::vector<EventListener>>& listeners() const { return _listeners; }
    /// Number of posts of each event since the start of the process (or the last reset of the
    /// process state).
    static const std::array<long, kEventCount>& postCounts() { return counts(); }

  private:
    struct PostCountsSlot {
        std::array<long, kEventCount> counts{};
    };
    static std::array<long, kEventCount>& counts() {
        return ProcessState::of<PostCountsSlot>().counts;
    }

    std::map<EventID, std::vector<EventListener>> _listeners;
};

// ---- shortcuts: the calling component first (ignored by the bus) ----

template <class C, class H> void RegisterListener(C* component, EventID eventID, H handler) {
    if (auto* bus = EventDispatcher::instance())
        bus->RegisterListener(eventID, EventListener::bind(component, handler));
}

template <class C, class H> void RemoveEvent(C* component, EventID eventID, H handler) {
    if (auto* bus = EventDispatcher::instance())
        bus->RemoveListener(eventID, EventListener::bind(component, handler));
}

void PostEvent(const Component* component, EventID eventID);
void PostEvent(const Component* component, EventID eventID, const EventParam& param);

} // namespace wr
