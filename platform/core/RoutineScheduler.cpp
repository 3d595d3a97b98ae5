#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void detail::LogRoutineFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown exception in a routine");
    }
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // By index: destroying a routine runs the destructors of its locals, which may start others.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle) End(i);
    Compact();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const std::size_t entry = entries_.size();
    if (const std::int64_t frame = time_.CurrentFrame(); freshFrame_ != frame) {
        freshFrame_ = frame;
        freshFrom_ = entry;
    }
    const std::uint32_t slot = TakeSlot(owner, entry);
    entries_.push_back({handle, slot, RoutineWait::Kind::None});
    const RoutineHandle started = HandleOf(slot);
    // Started from another routine's step: that step waits until this first one returns.
    const bool nested = runningSlot_ != kNoSlot;
    if (nested) outerSteps_.push_back({runningSlot_, std::exchange(runningStopped_, false)});
    Resume(entry);
    const OuterStep outer = nested ? outerSteps_.back() : OuterStep{kNoSlot, false};
    if (nested) outerSteps_.pop_back();
    runningSlot_ = outer.slot;
    runningStopped_ = outer.stopped;
    return IsRunning(started) ? started : RoutineHandle{};
}

std::uint32_t RoutineScheduler::TakeSlot(Component& owner, std::size_t entry) {
    const std::uint32_t slot = ReuseOrAppend(slots_, freeSlots_);
    Slot& s = slots_[slot];
    s.owner = &owner;
    s.entry = static_cast<std::uint32_t>(entry);
    // A new generation per use, so handles to earlier routines in this slot stay ended.
    if (++s.generation == 0) s.generation = 1;  // zero would let id 0 name a routine
    owners_.Add(owner, slot);
    return slot;
}

RoutineHandle RoutineScheduler::HandleOf(std::uint32_t slot) const {
    return {static_cast<std::uint64_t>(slots_[slot].generation) << 32 | slot};
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) const {
    const auto slot = static_cast<std::uint32_t>(handle.id);
    if (slot >= slots_.size() || slots_[slot].generation != handle.id >> 32) return nullptr;
    return &slots_[slot];
}

bool RoutineScheduler::Release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (!s.owner) return false;
    owners_.Remove(*s.owner, slot);
    s.owner = nullptr;
    return true;
}

void RoutineScheduler::Halt(std::uint32_t slot) {
    if (!DeferIfRunning(slot)) Discard(slots_[slot].entry);
}

bool RoutineScheduler::DeferIfRunning(std::uint32_t slot) {
    // A routine cannot be destroyed while it runs; it is dropped when its step returns.
    bool* stopped = slot == runningSlot_ ? &runningStopped_ : nullptr;
    for (OuterStep& outer : outerSteps_)
        if (outer.slot == slot) stopped = &outer.stopped;
    if (stopped) *stopped = true;
    return stopped != nullptr;
}

void RoutineScheduler::Discard(std::size_t entry) {
    const Routine::Handle handle = std::exchange(entries_[entry].handle, {});
    needsCompaction_ = true;
    // Last: the destructors of the routine's locals may start or stop routines.
    if (handle) handle.destroy();
}

template <class Code> bool RoutineScheduler::RunOwnCode(std::uint32_t slot, const Code& code) {
    // The slot stays named after the code returns, until the next routine's code runs or
    // End, Start or the pass hands over to other code: a step in the frame loop costs one
    // store. The stopped flag is false whenever no routine's code runs.
    runningSlot_ = slot;
    code();
    if (!runningStopped_) return false;
    runningStopped_ = false;
    return true;
}

void RoutineScheduler::Resume(std::size_t entry) {
    const Routine::Handle handle = entries_[entry].handle;
    const bool stopped = RunOwnCode(entries_[entry].slot, [handle] { handle.resume(); });
    const RoutineWait::Kind kind = handle.promise().wait.kind;
    if (kind == RoutineWait::Kind::None || stopped) {
        End(entry);
        return;
    }
    // The array may have grown during the step; the kind is written only when it changes,
    // so a routine waiting frame after frame leaves its entry untouched.
    if (Entry& e = entries_[entry]; e.waitKind != kind) e.waitKind = kind;
}

void RoutineScheduler::End(std::size_t entry) {
    runningSlot_ = kNoSlot;  // the destructors of its locals are not its code
    Release(entries_[entry].slot);
    Discard(entry);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    const auto slot = static_cast<std::uint32_t>(handle.id);
    if (Find(handle) && Release(slot)) Halt(slot);
}

void RoutineScheduler::StopAll(const Component& owner) {
    const std::uint32_t first = owners_.Take(owner);
    // All are released before any is destroyed: destroying one runs the destructors of its
    // locals, which may stop others.
    for (std::uint32_t slot = first; slot != OwnerLists::kEnd; slot = owners_.Next(slot)) slots_[slot].owner = nullptr;
    for (std::uint32_t slot = first; slot != OwnerLists::kEnd;) {
        const std::uint32_t next = owners_.Next(slot);
        Halt(slot);
        slot = next;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Slot* s = Find(handle);
    return s && s->owner;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.owner != nullptr; }));
}

bool RoutineScheduler::Ready(const RoutineWait& wait, const TimeState& time) const {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameTime:
            return time.gameTime >= wait.until;
        case RoutineWait::Kind::RealTime:
            return time.realTime >= wait.until;
        case RoutineWait::Kind::Until:
            return !*wait.condition || (*wait.condition)();
        case RoutineWait::Kind::While:
            return !*wait.condition || !(*wait.condition)();
        case RoutineWait::Kind::Routine:
            return !IsRunning({wait.routine});
        case RoutineWait::Kind::Operation:
            return !wait.operation || wait.operation->IsDone();
    }
    return true;
}

void RoutineScheduler::ResumeDue(const TimeState& time) {
    DROPSTEP_INVARIANT(runningSlot_ == kNoSlot, "the routines' pass never runs inside a routine's step");
    if (runningSlot_ != kNoSlot) return;
    std::size_t count = entries_.size();
    // A routine never takes two steps in one frame.
    if (freshFrame_ >= time.frameCount) count = std::min(count, freshFrom_);
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        // Waiting for the next frame is by far the most common case, due in any later one.
        if (!e.handle || (e.waitKind != RoutineWait::Kind::Frame && !IsDue(i, time))) continue;
        Resume(i);
    }
    runningSlot_ = kNoSlot;
    Compact();
}

bool RoutineScheduler::IsDue(std::size_t entry, const TimeState& time) {
    const RoutineWait& wait = entries_[entry].handle.promise().wait;
    bool ready = false;
    bool failed = false;
    // A condition is the routine's own code, kept in its frame.
    const bool stopped = RunOwnCode(entries_[entry].slot, [&] {
        try {
            ready = Ready(wait, time);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            failed = true;
        }
    });
    if (!stopped && !failed) return ready;
    End(entry);
    return false;
}

void RoutineScheduler::Compact() {
    // Never under a running step: entries keep their places while a step runs.
    if (!needsCompaction_ || runningSlot_ != kNoSlot) return;
    std::size_t kept = 0;
    std::size_t freshKept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i == freshFrom_) freshKept = kept;
        const Entry& e = entries_[i];
        if (!e.handle) {
            freeSlots_.push_back(e.slot);
            continue;
        }
        slots_[e.slot].entry = static_cast<std::uint32_t>(kept);
        entries_[kept++] = e;
    }
    freshFrom_ = freshFrom_ < entries_.size() ? freshKept : kept;
    entries_.resize(kept);
    needsCompaction_ = false;
}

}  // namespace engine
