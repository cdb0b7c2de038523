#include "platform/runtime/ProcessState.h"

#include <mutex>
#include <utility>
#include <vector>

namespace wr {
namespace {

struct Kept {
    std::shared_ptr<void> slot;
    void (*remake)(void*);
};

/// Every value slot made so far, in the order they were made.
struct Slots {
    std::mutex lock;
    std::vector<Kept> kept;
};

Slots& slots() {
    // The owner's own storage: lives until the process ends, after every user of a slot.
    static Slots* const all = std::make_unique<Slots>().release();
    return *all;
}

} // namespace

void ProcessState::keep(std::shared_ptr<void> slot, Remake remake) {
    Slots& all = slots();
    std::lock_guard hold(all.lock);
    all.kept.push_back({std::move(slot), remake});
}

void ProcessState::reset() {
    Slots& all = slots();
    std::lock_guard hold(all.lock);
    for (Kept& k : all.kept)
        k.remake(k.slot.get());
}

} // namespace wr
