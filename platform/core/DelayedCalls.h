#pragma once
// Calls of parameterless reflected methods by name after a delay of game time.
//
// Pending calls sit in reusable slots, chained per target component, so cancelling the
// calls of one component (every removed component is cancelled) costs nothing per call of
// the others.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OwnerLists.h"
#include "platform/reflect/Ref.h"

namespace engine {

class Component;
namespace reflect {
struct MethodInfo;
}

class DelayedCalls {
public:
    // False (with a warning) when the component's type has no such method.
    bool Schedule(Component& target, std::string_view method, double due, double repeatRate);
    void Cancel(const Component& target);
    void Cancel(const Component& target, std::string_view method);
    bool IsPending(const Component& target, std::string_view method) const;

    // Runs the calls that are due at `now`, in due order; a repeating call is rescheduled.
    // A call cancelled by an earlier one of the same pass does not run.
    void RunDue(double now);
    void Clear();

private:
    struct Call {
        Ref<Component> target;
        const Component* owner = nullptr;             // the target's list, even once it is gone
        const reflect::MethodInfo* method = nullptr;  // null: a free slot
        double due = 0;
        double repeatRate = 0;  // zero: once
        std::uint64_t order = 0;
    };
    // Whether the call in `slot` is the target's call to `method`.
    bool Matches(std::uint32_t slot, const Component& target, std::string_view method) const;
    // Takes the call out of its target's list and frees its slot.
    void Drop(std::uint32_t slot);
    void Free(std::uint32_t slot);

    std::vector<Call> calls_;  // by slot
    std::vector<std::uint32_t> freeSlots_;
    OwnerLists targets_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
