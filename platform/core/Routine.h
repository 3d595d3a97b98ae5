#pragma once
// Stepped routines as C++20 coroutines. A function returning `Routine` may co_await:
//   NextFrame{}                    resume in the next frame
//   GameSeconds{s}              after s seconds of game time
//   RealSeconds{s}      after s seconds of real time
//   Until{condition}           once the condition holds (checked each frame)
//   While{condition}           once the condition stops holding
//   a RoutineHandle                once that routine has ended
//   a std::shared_ptr<PendingOperation>  once the operation is done
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/PendingOperation.h"

namespace engine {

struct RoutineWait {
    enum class Kind : std::uint8_t { None, Frame, GameTime, RealTime, Until, While, Routine, Operation };
    Kind kind = Kind::None;
    std::int64_t frame = 0;  // the frame in which the wait began (set by the scheduler)
    double until = 0;
    std::uint64_t routine = 0;
    std::function<bool()> condition;
    std::shared_ptr<PendingOperation> operation;

    static RoutineWait Of(Kind kind) {
        RoutineWait wait;
        wait.kind = kind;
        return wait;
    }
    static RoutineWait Condition(Kind kind, std::function<bool()> condition) {
        RoutineWait wait = Of(kind);
        wait.condition = std::move(condition);
        return wait;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine; zero is no routine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
double GameTimeNow();
double RealTimeNow();

// Suspends the routine and records what it waits for. The common waits (a frame, a time)
// only set the kind and the time, so they cost no allocation and no copying of callables.
struct SimpleAwaiter {
    RoutineWait::Kind kind;
    double until = 0;
    std::uint64_t routine = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = kind;
        wait.until = until;
        wait.routine = routine;
        if (wait.condition) wait.condition = nullptr;
        if (wait.operation) wait.operation.reset();
    }
    void await_resume() const noexcept {}
};
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

}  // namespace detail

struct NextFrame {
    detail::SimpleAwaiter operator co_await() const { return {RoutineWait::Kind::Frame}; }
};

struct GameSeconds {
    double seconds;
    detail::SimpleAwaiter operator co_await() const {
        return {RoutineWait::Kind::GameTime, detail::GameTimeNow() + seconds};
    }
};

struct RealSeconds {
    double seconds;
    detail::SimpleAwaiter operator co_await() const {
        return {RoutineWait::Kind::RealTime, detail::RealTimeNow() + seconds};
    }
};

struct Until {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        return {RoutineWait::Condition(RoutineWait::Kind::Until, condition)};
    }
};

struct While {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        return {RoutineWait::Condition(RoutineWait::Kind::While, condition)};
    }
};

inline detail::SimpleAwaiter operator co_await(RoutineHandle routine) {
    return {RoutineWait::Kind::Routine, 0, routine.id};
}

inline detail::WaitAwaiter operator co_await(std::shared_ptr<PendingOperation> operation) {
    RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Operation);
    wait.operation = std::move(operation);
    return {std::move(wait)};
}

}  // namespace engine
