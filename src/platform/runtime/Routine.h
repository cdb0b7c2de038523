#pragma once
// Timed routines: C++20 coroutines that wait frames, game or real seconds, the end of the
// frame, a condition or another routine. The engine's scheduler resumes them between frames.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace wr {

/// Identifies a started routine, for stopping it or waiting for it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { Frames, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };
    Kind kind = Kind::Frames;
    long frames = 1;
    double seconds = 0;
    std::function<bool()> until;
    RoutineHandle routine;
};

namespace detail {
/// Records the wait of the routine being resumed (implemented by the scheduler).
void suspendCurrent(std::coroutine_handle<> leaf, WaitCondition condition);
} // namespace detail

/// An awaitable wait; build one with the functions of `Wait`.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        detail::suspendCurrent(h, std::move(condition));
    }
    void await_resume() const noexcept {}
};

namespace Wait {
/// Resumes `n` frames later (n >= 1).
inline WaitAwaiter frames(long n = 1) {
    return {{WaitCondition::Kind::Frames, n < 1 ? 1 : n, 0, {}, {}}};
}
/// Resumes after `s` seconds of scaled game time.
inline WaitAwaiter seconds(double s) {
    return {{WaitCondition::Kind::GameSeconds, 1, s, {}, {}}};
}
/// Resumes after `s` seconds of real time (unaffected by the time scale, also at 0).
inline WaitAwaiter realSeconds(double s) {
    return {{WaitCondition::Kind::RealSeconds, 1, s, {}, {}}};
}
/// Resumes at the end of this frame, after rendering.
inline WaitAwaiter endOfFrame() {
    return {{WaitCondition::Kind::EndOfFrame, 1, 0, {}, {}}};
}
/// Resumes in the first frame in which `predicate` is true (checked from the next frame).
inline WaitAwaiter until(std::function<bool()> predicate) {
    return {{WaitCondition::Kind::Until, 1, 0, std::move(predicate), {}}};
}
/// Resumes when the separately started routine `h` has ended (or at once when unknown).
inline WaitAwaiter routine(RoutineHandle h) {
    return {{WaitCondition::Kind::Routine, 1, 0, {}, h}};
}
} // namespace Wait

/// The return type of a timed routine. `co_await` a Routine inside another to run it to its
/// end as a nested step; pass it to startRoutine to run it on its own.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

  private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

} // namespace wr
