/*
 * Holds calls to reflected methods until their time comes, then invokes them. Schedule fills a
 * slot and chains it to its target; Cancel and IsPending walk that chain, while RunDue scans the
 * slots, sorts what is due and runs it. A null method marks a free slot, and a call's order number
 * tells it from a later one in the same slot.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeInfo.h"

namespace engine {

bool DelayedCalls::Schedule(Component& target, std::string_view method, double due, double repeatRate) {
    const reflect::MethodInfo* info = target.GetType().FindMethod(method, 0);
    if (!info) {
        Log::Warning("Delayed call to " + target.GetType().FullName() + "." + std::string(method) +
                     " couldn't be called.");
        return false;
    }
    const std::uint32_t slot = ReuseOrAppend(calls_, freeSlots_);
    calls_[slot] = {Ref<Component>(&target), &target, info, due, repeatRate, nextOrder_++};
    targets_.Add(target, slot);
    return true;
}

// Take hands over the whole chain at once, so each slot needs only Free, not Drop.
void DelayedCalls::Cancel(const Component& target) {
    for (std::uint32_t slot = targets_.Take(target); slot != OwnerLists::kEnd;) {
        const std::uint32_t next = targets_.Next(slot);
        Free(slot);
        slot = next;
    }
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
    for (std::uint32_t slot = targets_.First(target); slot != OwnerLists::kEnd;) {
        // Read first, because Drop unlinks the slot.
        const std::uint32_t next = targets_.Next(slot);
        if (Matches(slot, target, method)) Drop(slot);
        slot = next;
    }
}

bool DelayedCalls::IsPending(const Component& target, std::string_view method) const {
    for (std::uint32_t slot = targets_.First(target); slot != OwnerLists::kEnd; slot = targets_.Next(slot))
        if (Matches(slot, target, method)) return true;
    return false;
}

bool DelayedCalls::Matches(std::uint32_t slot, const Component& target, std::string_view method) const {
    // The list may still hold calls of a gone component that lived at the same address.
    const Call& call = calls_[slot];
    return call.target.get() == &target && call.method->name == method;
}

void DelayedCalls::Drop(std::uint32_t slot) {
    targets_.Remove(*calls_[slot].owner, slot);
    Free(slot);
}

void DelayedCalls::Free(std::uint32_t slot) {
    calls_[slot] = {};
    freeSlots_.push_back(slot);
}

void DelayedCalls::Clear() {
    calls_.clear();
    freeSlots_.clear();
    targets_.Clear();
}

// Due calls are gathered before any runs, so one scheduled by a running method waits for the next
// pass, even with no delay.
void DelayedCalls::RunDue(double now) {
    struct Due {
        double due;
        std::uint64_t order;
        std::uint32_t slot;
    };
    std::vector<Due> due;
    for (std::uint32_t slot = 0; slot < calls_.size(); ++slot) {
        const Call& call = calls_[slot];
        if (!call.method) continue;
        if (!call.target)
            Drop(slot);
        else if (call.due <= now)
            due.push_back({call.due, call.order, slot});
    }
    // Equal due times run in the order they were scheduled.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const Due& d : due) {
        Call& call = calls_[d.slot];
        // Cancelled by an earlier call of this pass, or its target removed by one.
        if (!call.method || call.order != d.order) continue;
        Component* target = call.target.get();
        const reflect::MethodInfo* method = call.method;
        // The next time counts from the due time, not from now: due 1.0 at rate 0.5, run at 1.7,
        // becomes 1.5 and runs again next pass. This comes before Invoke because the method may
        // cancel its own call, or schedule others and move the storage under `call`.
        if (target && call.repeatRate > 0)
            call.due += call.repeatRate;
        else
            Drop(d.slot);
        if (!target) continue;
        const auto result = method->Invoke(static_cast<Object*>(target), {});
        if (!result.Ok()) Log::Error(result.error);
    }
}

}  // namespace engine
