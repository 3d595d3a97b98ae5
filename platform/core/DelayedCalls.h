#pragma once
// Calls of parameterless reflected methods by name after a delay of game time.
#include <string>
#include <string_view>
#include <vector>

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
    void RunDue(double now);
    void Clear() { calls_.clear(); }

private:
    struct Call {
        Ref<Component> target;
        const reflect::MethodInfo* method;
        double due;
        double repeatRate;  // zero: once
        std::uint64_t order;
    };
    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
