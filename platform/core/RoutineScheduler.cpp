#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const std::uint64_t id = nextId_++;
    entries_.push_back({handle, &owner, id});
    // The vector may grow while the first step runs (it can start routines itself), so the
    // entry is found again by id afterwards.
    Entry first = entries_.back();
    const bool running = Resume(first);
    Entry* entry = Find(id);
    if (running && entry && entry->owner) return RoutineHandle{id};
    if (entry && entry->handle) {
        entry->handle.destroy();
        entry->handle = {};
    }
    needsCompaction_ = true;
    return {};
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    // Entries stay in start order, so their ids ascend.
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& e, std::uint64_t wanted) { return e.id < wanted; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    return const_cast<Entry*>(std::as_const(*this).Find(id));
}

void RoutineScheduler::StopEntry(Entry& e) {
    if (!e.handle) return;
    // A routine cannot be destroyed while it runs; it is dropped when its step returns.
    if (e.id == running_)
        e.owner = nullptr;
    else
        e.handle.destroy(), e.handle = {};
    needsCompaction_ = true;
}

bool RoutineScheduler::Resume(const Entry& entry) {
    const std::uint64_t previous = std::exchange(running_, entry.id);
    entry.handle.resume();
    running_ = previous;
    auto& promise = entry.handle.promise();
    // The wait just begun is due from the next frame on, never in this one.
    promise.wait.frame = time_.CurrentFrame();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        } catch (...) {
            Log::Error("unknown exception in a routine");
        }
        return false;
    }
    return !entry.handle.done();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) StopEntry(*e);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) StopEntry(e);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && e->handle && e->owner;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && e.owner; }));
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
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::While:
            return !wait.condition || !wait.condition();
        case RoutineWait::Kind::Routine:
            return !IsRunning({wait.routine});
        case RoutineWait::Kind::Operation:
            return !wait.operation || wait.operation->IsDone();
    }
    return true;
}

void RoutineScheduler::ResumeDue(const TimeState& time) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = entries_[i];
        if (!entry.handle || !entry.owner) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        // A routine never takes two steps in one frame; waiting for the next frame is by far
        // the most common case and is due in any later one.
        if (wait.frame >= time.frameCount) continue;
        if (wait.kind != RoutineWait::Kind::Frame && !IsDue(entry, time)) continue;
        if (Resume(entry) && entries_[i].owner) continue;
        entries_[i].handle.destroy();
        entries_[i].handle = {};
        needsCompaction_ = true;
    }
    Compact();
}

bool RoutineScheduler::IsDue(const Entry& entry, const TimeState& time) {
    try {
        return Ready(entry.handle.promise().wait, time);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Stop({entry.id});
        return false;
    }
}

void RoutineScheduler::Compact() {
    if (!needsCompaction_) return;
    for (auto& e : entries_)
        if (e.handle && !e.owner && e.id != running_) e.handle.destroy(), e.handle = {};
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    needsCompaction_ = false;
}

}  // namespace engine
