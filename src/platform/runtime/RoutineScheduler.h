#pragma once
// Runs timed routines and delayed operation calls on the engine's clocks.
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace wr {

class Component;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `routine` owned by `owner` (nullptr: owned by the engine) and runs it to its
    /// first wait before returning.
    RoutineHandle start(Component* owner, Routine routine);
    /// Stops one routine; stopping a finished or unknown one does nothing.
    void stop(RoutineHandle handle);
    /// Stops every routine owned by `owner`.
    void stopOwnedBy(const Component* owner);
    bool isRunning(RoutineHandle handle) const;
    size_t routineCount() const { return routines_.size(); }

    /// Resumes routines whose frame, time or condition wait is over (once per frame).
    void resumeTimed();
    /// Resumes routines that wait for the end of the frame.
    void resumeEndOfFrame();

    void invoke(Component& owner, std::string operation, float delay, float repeat);
    void cancelInvoke(const Component& owner, std::string_view operation);
    bool isInvoking(const Component& owner, std::string_view operation) const;
    /// Calls the delayed operations that are due (game time).
    void runInvokes();

    /// Drops everything (the engine is shutting down).
    void clear();

    /// One running routine (public so waits can record themselves on it).
    struct Entry {
        uint64_t id = 0;
        Ref<Component> owner;
        bool hasOwner = false;
        const Component* ownerKey = nullptr;
        Routine::Handle root;
        std::coroutine_handle<> leaf;
        WaitCondition wait;
        long suspendFrame = 0;
        double suspendGameTime = 0;
        double suspendRealTime = 0;
        bool waiting = false; // a wait was recorded by the last resume
        bool dead = false;
        bool running = false;
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() {
            if (root) root.destroy();
        }
    };

  private:
    void resume(Entry& e);
    bool ready(const Entry& e, bool endOfFrame) const;
    void sweep();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> routines_;
    uint64_t nextId_ = 1;

    struct Invocation {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string operation;
        double due;
        float repeat; // < 0: once
        bool cancelled = false;
    };
    std::vector<Invocation> invokes_;
};

} // namespace wr
