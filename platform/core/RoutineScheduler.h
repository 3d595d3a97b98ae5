#pragma once
// Owns the running routines and resumes them once per frame when their wait has ended.
//
// The frame loop walks one contiguous array in start order that holds, per routine, all it
// needs to skip or resume it: the coroutine and the kind of its wait. A routine waiting for
// the next frame is resumed without reading its coroutine frame first. Each routine also
// has a slot that stays put while the array is compacted; handles name slots, and each
// owner's slots are chained, so stopping a routine or all of a component's routines costs
// nothing per other routine.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/OwnerLists.h"
#include "platform/core/Routine.h"

namespace engine {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step now; returns a handle while the routine is still running.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Resumes every routine whose wait has ended, in start order; once per frame. Routines
    // started earlier in the frame or during this pass wait for the next one.
    void ResumeDue(const TimeState& time);
    void Clear();

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    struct Entry {
        Routine::Handle handle;  // null once the routine has ended
        std::uint32_t slot;
        RoutineWait::Kind waitKind;
    };
    struct Slot {
        Component* owner = nullptr;  // null once the routine has ended or was stopped
        std::uint32_t entry = 0;     // its place in entries_
        std::uint32_t generation = 0;
    };
    // A step that another one, started from it, interrupts.
    struct OuterStep {
        std::uint32_t slot;
        bool stopped;
    };

    std::uint32_t TakeSlot(Component& owner, std::size_t entry);
    const Slot* Find(RoutineHandle handle) const;
    RoutineHandle HandleOf(std::uint32_t slot) const;
    // Takes a routine out of its owner's list; false if it had already ended.
    bool Release(std::uint32_t slot);
    // Ends a released routine: now, or when its step returns if it is running.
    void Halt(std::uint32_t slot);
    // Marks the routine's step as stopped if it is running; false if it is not.
    bool DeferIfRunning(std::uint32_t slot);
    // Destroys the coroutine of an entry and empties the entry.
    void Discard(std::size_t entry);
    // Runs a routine's own code, a step or its wait's condition, during which stopping it is
    // deferred; true if it was stopped meanwhile.
    template <class Code> bool RunOwnCode(std::uint32_t slot, const Code& code);
    // Runs one step of a routine and records what it waits for next, or ends it.
    void Resume(std::size_t entry);
    // Takes a routine out of its owner's list and destroys it.
    void End(std::size_t entry);
    // Whether a routine's wait (other than for a frame) has ended; a failing condition is
    // logged and ends the routine, as does stopping it from its condition.
    bool IsDue(std::size_t entry, const TimeState& time);
    bool Ready(const RoutineWait& wait, const TimeState& time) const;
    void Compact();

    const TimeState& time_;
    std::vector<Entry> entries_;  // in start order
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    OwnerLists owners_;
    // The routines started in `freshFrame_` begin at `freshFrom_`: those started in a frame
    // before its pass have taken their step in it already.
    std::int64_t freshFrame_ = std::numeric_limits<std::int64_t>::min();
    std::size_t freshFrom_ = 0;
    // The routine whose code runs or last ran (see RunOwnCode), whether it was stopped
    // meanwhile, and the steps that code interrupts.
    std::uint32_t runningSlot_ = kNoSlot;
    bool runningStopped_ = false;
    std::vector<OuterStep> outerSteps_;
    bool needsCompaction_ = false;
};

}  // namespace engine
