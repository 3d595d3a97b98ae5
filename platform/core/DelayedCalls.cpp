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
    calls_.push_back({Ref<Component>(&target), info, due, repeatRate, nextOrder_++});
    return true;
}

void DelayedCalls::Cancel(const Component& target) {
    std::erase_if(calls_, [&](const Call& c) { return c.target.get() == &target; });
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
    std::erase_if(calls_, [&](const Call& c) { return c.target.get() == &target && c.method->name == method; });
}

bool DelayedCalls::IsPending(const Component& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target.get() == &target && c.method->name == method; });
}

void DelayedCalls::RunDue(double now) {
    std::erase_if(calls_, [](const Call& c) { return !c.target; });
    std::vector<Call> due;
    for (auto& c : calls_)
        if (c.due <= now) due.push_back(c);
    if (due.empty()) return;
    std::erase_if(calls_, [now](const Call& c) { return c.due <= now && c.repeatRate <= 0; });
    for (auto& c : calls_)
        if (c.due <= now) c.due += c.repeatRate;
    std::sort(due.begin(), due.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const auto& c : due) {
        Component* target = c.target.get();
        if (!target) continue;
        const auto result = c.method->Invoke(static_cast<Object*>(target), {});
        if (!result.Ok()) Log::Error(result.error);
    }
}

}  // namespace engine
