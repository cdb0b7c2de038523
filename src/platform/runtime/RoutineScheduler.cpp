/*
 * Runs coroutines, and delayed calls to named component operations, against one clock. Starting a
 * routine runs it at once up to its first wait; the awaiter then records that wait in the entry of
 * the running routine, and later passes resume the entry once its condition holds. Stopping and
 * cancelling only mark an item, and a later cleanup removes it, so both can be requested while the
 * lists are being walked.
 */
#include "platform/runtime/RoutineScheduler.h"

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"

#include <algorithm>

namespace wr {

namespace {
/// The routine this thread runs now, and the clock it runs by (per thread by nature).
struct RunningSlot {
    // Null while no routine runs on this thread.
    RoutineScheduler::Entry* entry = nullptr;
    const Time* time = nullptr;
};
} // namespace

void detail::suspendCurrent(std::coroutine_handle<> leaf, WaitCondition condition) {
    auto* e = ProcessState::ofThisThread<RunningSlot>().entry;
    if (!e) {
        logError("a routine waited outside the scheduler; start it with startRoutine");
        return;
    }
    // The leaf is the innermost coroutine that waited, which may be nested inside the root.
    // Resuming it directly continues the nested step, and its end hands control back to the
    // parent.
    e->leaf = leaf;
    e->wait = std::move(condition);
    e->waiting = true;
    e->suspendFrame = ProcessState::ofThisThread<RunningSlot>().time->frameCount;
    e->suspendGameTime = ProcessState::ofThisThread<RunningSlot>().time->time;
    e->suspendRealTime = ProcessState::ofThisThread<RunningSlot>().time->unscaledTime;
}

RoutineScheduler::~RoutineScheduler() {
    clear();
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    // An empty routine gives the zero handle, which tests as false.
    if (!routine.valid()) return {};
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner.reset(owner);
    e->hasOwner = owner != nullptr;
    e->ownerKey = owner;
    e->root = routine.release();
    e->leaf = e->root;
    // The entry lives on the heap, so this reference survives growth of the list when the routine
    // starts others during its first run.
    Entry& ref = *e;
    routines_.push_back(std::move(e));
    RoutineHandle h{ref.id};
    resume(ref);
    return h;
}

void RoutineScheduler::resume(Entry& e) {
    // A running routine may start another, which nests this call. Restoring the previous values
    // lets the outer routine's next wait land in its own entry.
    auto* prev = ProcessState::ofThisThread<RunningSlot>().entry;
    auto* prevTime = ProcessState::ofThisThread<RunningSlot>().time;
    ProcessState::ofThisThread<RunningSlot>().entry = &e;
    ProcessState::ofThisThread<RunningSlot>().time = &time_;
    e.waiting = false;
    e.running = true;
    e.leaf.resume();
    e.running = false;
    ProcessState::ofThisThread<RunningSlot>().entry = prev;
    ProcessState::ofThisThread<RunningSlot>().time = prevTime;
    // Without a recorded wait nothing could wake the routine again, so it counts as ended even if
    // its root is not done.
    if (e.root.done() || !e.waiting) e.dead = true;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e->id == handle.id) e->dead = true;
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
    // The owner key is only compared, so it still matches after the weak reference has turned
    // null.
    for (auto& e : routines_)
        if (e->hasOwner && e->ownerKey == owner) e->dead = true;
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& e) { return e->id == handle.id && !e->dead; });
}

bool RoutineScheduler::ready(const Entry& e, bool endOfFrame) const {
    using K = WaitCondition::Kind;
    // Decided before the frame check below, so an end-of-frame wait can finish in the frame it
    // began.
    if (endOfFrame) return e.wait.kind == K::EndOfFrame;
    if (e.wait.kind == K::EndOfFrame) return false;
    if (time_.frameCount <= e.suspendFrame) return false; // never resume in the same frame
    switch (e.wait.kind) {
    case K::Frames:
        // A wait of 3 frames begun in frame 10 ends in frame 13.
        return time_.frameCount - e.suspendFrame >= e.wait.frames;
    case K::GameSeconds:
        // The small tolerance keeps rounding in the summed clock from costing an extra frame.
        return time_.time - e.suspendGameTime >= e.wait.seconds - 1e-9;
    case K::RealSeconds:
        return time_.unscaledTime - e.suspendRealTime >= e.wait.seconds - 1e-9;
    case K::Until:
        return !e.wait.until || e.wait.until();
    case K::Routine:
        return !isRunning(e.wait.routine);
    case K::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::resumeTimed() {
    // Index loop: routines started while resuming are appended and wait for the next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Entry& e = *routines_[i];
        if (e.dead) continue;
        if (e.hasOwner && !e.owner) {
            e.dead = true;
            continue;
        }
        if (ready(e, false)) resume(e);
    }
    sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        Entry& e = *routines_[i];
        // An entry whose owner is gone is skipped here and marked dead by the next timed pass.
        if (e.dead || (e.hasOwner && !e.owner)) continue;
        if (ready(e, true)) resume(e);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    // A routine that stops itself is still executing, so its entry must stay until control has
    // returned.
    std::erase_if(routines_, [](auto& e) { return e->dead && !e->running; });
}

void RoutineScheduler::invoke(Component& owner, std::string operation, float delay, float repeat) {
    // A negative delay counts as zero; a negative repeat means a single call.
    invokes_.push_back({Ref<Component>(&owner), &owner, std::move(operation),
                        time_.time + std::max(0.0f, delay), repeat});
}

void RoutineScheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    for (auto& i : invokes_)
        if (i.ownerKey == &owner && (operation.empty() || i.operation == operation))
            i.cancelled = true;
}

bool RoutineScheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& i) {
        return !i.cancelled && i.ownerKey == &owner &&
               (operation.empty() || i.operation == operation);
    });
}

void RoutineScheduler::runInvokes() {
    size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled) continue;
        if (!invokes_[i].owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (time_.time + 1e-9 < invokes_[i].due) continue;
        Component* c = invokes_[i].owner.get();
        std::string op = invokes_[i].operation;
        // The entry is updated before the call, so the operation can cancel its own repetition,
        // and a single call no longer shows as pending while it runs.
        if (invokes_[i].repeat < 0) {
            invokes_[i].cancelled = true;
        } else {
            // Advancing from the due time avoids drift: due 2.0 with repeat 0.5, run at 2.1, is
            // next due at 2.5. The minimum step keeps a zero repeat moving forward.
            invokes_[i].due += std::max(invokes_[i].repeat, 1e-4f);
        }
        // The call may add invocations and move the list, hence the copied name and the access by
        // index.
        c->callOperation(op);
    }
    std::erase_if(invokes_, [](const Invocation& i) { return i.cancelled; });
}

void RoutineScheduler::clear() {
    routines_.clear();
    invokes_.clear();
}

} // namespace wr
