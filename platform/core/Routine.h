#pragma once
// Stepped routines as C++20 coroutines. A function returning `Routine` may co_await:
//   NextFrame{}                          resume in the next frame
//   GameSeconds{s}                       after s seconds of game time
//   RealSeconds{s}                       after s seconds of real time
//   Until{condition}                     once the condition holds (checked each frame)
//   While{condition}                     once the condition stops holding
//   a RoutineHandle                      once that routine has ended
//   a std::shared_ptr<PendingOperation>  once the operation is done
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/PendingOperation.h"

namespace engine {

// What a suspended routine waits for, written by the awaiter it suspended on: the kind and
// the one value that kind reads. A condition or an operation stays in the awaiter, which
// lives in the routine's frame until the routine resumes. `None` marks a routine that has
// ended. Kept small: the frame loop touches every routine's frame each time it resumes it.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, Frame, GameTime, RealTime, Until, While, Routine, Operation };
    Kind kind = Kind::None;
    union {
        double until = 0;                        // GameTime, RealTime
        std::uint64_t routine;                   // Routine
        const std::function<bool()>* condition;  // Until, While
        const PendingOperation* operation;       // Operation
    };
};

namespace detail {
// Logs the exception being handled, which ended a routine.
void LogRoutineFailure();
}  // namespace detail

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { wait.kind = RoutineWait::Kind::None; }
        void unhandled_exception() {
            detail::LogRoutineFailure();
            wait.kind = RoutineWait::Kind::None;
        }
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

// Suspends the routine and records what it waits for in its promise. The common waits (a
// frame, a time, a routine) write a field or two; nothing is allocated or copied.
struct Suspend {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct FrameAwaiter : Suspend {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait.kind = RoutineWait::Kind::Frame; }
};
struct TimeAwaiter : Suspend {
    RoutineWait::Kind kind;
    double until;
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = kind;
        wait.until = until;
    }
};
struct RoutineAwaiter : Suspend {
    std::uint64_t routine;
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = RoutineWait::Kind::Routine;
        wait.routine = routine;
    }
};
struct ConditionAwaiter : Suspend {
    RoutineWait::Kind kind;
    std::function<bool()> condition;
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = kind;
        wait.condition = &condition;
    }
};
struct OperationAwaiter : Suspend {
    std::shared_ptr<PendingOperation> operation;  // held while the routine waits
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait& wait = h.promise().wait;
        wait.kind = RoutineWait::Kind::Operation;
        wait.operation = operation.get();
    }
};

}  // namespace detail

struct NextFrame {
    detail::FrameAwaiter operator co_await() const { return {}; }
};

struct GameSeconds {
    double seconds;
    detail::TimeAwaiter operator co_await() const {
        return {{}, RoutineWait::Kind::GameTime, detail::GameTimeNow() + seconds};
    }
};

struct RealSeconds {
    double seconds;
    detail::TimeAwaiter operator co_await() const {
        return {{}, RoutineWait::Kind::RealTime, detail::RealTimeNow() + seconds};
    }
};

struct Until {
    std::function<bool()> condition;
    detail::ConditionAwaiter operator co_await() const& { return {{}, RoutineWait::Kind::Until, condition}; }
    detail::ConditionAwaiter operator co_await() && { return {{}, RoutineWait::Kind::Until, std::move(condition)}; }
};

struct While {
    std::function<bool()> condition;
    detail::ConditionAwaiter operator co_await() const& { return {{}, RoutineWait::Kind::While, condition}; }
    detail::ConditionAwaiter operator co_await() && { return {{}, RoutineWait::Kind::While, std::move(condition)}; }
};

inline detail::RoutineAwaiter operator co_await(RoutineHandle routine) { return {{}, routine.id}; }

inline detail::OperationAwaiter operator co_await(std::shared_ptr<PendingOperation> operation) {
    return {{}, std::move(operation)};
}

}  // namespace engine
