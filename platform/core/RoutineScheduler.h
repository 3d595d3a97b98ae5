#pragma once
// Owns the running routines and resumes them once per frame when their wait has ended.
#include <cstdint>
#include <vector>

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

    // Resumes every routine whose wait has ended, in start order. Routines started during
    // this pass wait for the next one.
    void ResumeDue(const TimeState& time);
    void Clear();

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;
        std::uint64_t id;
    };
    bool Ready(const RoutineWait& wait, const TimeState& time) const;
    const Entry* Find(std::uint64_t id) const;
    Entry* Find(std::uint64_t id);
    void StopEntry(Entry& entry);
    // Resumes one step; false once the routine has finished (or failed, which is logged).
    bool Resume(const Entry& entry);
    // Whether a routine's wait has ended; a failing condition is logged and stops it.
    bool IsDue(const Entry& entry, const TimeState& time);
    void Compact();

    const TimeState& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t running_ = 0;  // the routine being resumed now
    bool needsCompaction_ = false;
};

}  // namespace engine
