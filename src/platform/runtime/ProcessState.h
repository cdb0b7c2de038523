#pragma once
// The one owner of the game's process-wide state: every value that lives for the process rather
// than in an engine, a scene or an object (the random generator, report counters, "logged once"
// sets, next ids, ...) is a slot here, and so is each pointer to the one live object of a kind
// (the current engine, physics world, settings store, ...). reset() puts every value slot back
// to its first value at once: tests call it between whole sessions instead of resetting values
// by name. tools/check_process_state.py (a ctest) finds mutable namespace-scope variables
// anywhere else.
#include <memory>
#include <typeindex>

namespace wr {

class ProcessState {
  public:
    /// The process's one `Slot`: a struct of one subsystem's values, whose default member
    /// initialisers are their first values. Made on first use (from any thread); its address
    /// never changes, so a reference to it may be kept.
    template <class Slot> static Slot& of() {
        static Slot* const slot = &adopt<Slot>();
        return *slot;
    }

    /// The pointer to the live `T` that is current (the engine, the physics world, ...), which
    /// `T` sets and clears itself; reset() leaves it alone.
    template <class T> static T*& current() {
        static T* live = nullptr;
        return live;
    }

    /// This thread's one `Slot` (state that is per thread by nature, such as the routine now
    /// running); reset() leaves it alone.
    template <class Slot> static Slot& ofThisThread() {
        static thread_local Slot slot;
        return slot;
    }

    /// Every value slot back to its first value (each made again in place). Call it only
    /// between sessions, when nothing reads the slots.
    static void reset();

  private:
    using Remake = void (*)(void*);

    template <class Slot> static Slot& adopt() {
        auto made = std::make_shared<Slot>();
        Slot& slot = *made;
        keep(std::move(made), [](void* p) {
            std::destroy_at(static_cast<Slot*>(p));
            std::construct_at(static_cast<Slot*>(p));
        });
        return slot;
    }
    /// Holds `slot` for the process and remembers how to make it again.
    static void keep(std::shared_ptr<void> slot, Remake remake);
};

} // namespace wr
