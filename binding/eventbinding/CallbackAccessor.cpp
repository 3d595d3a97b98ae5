/*
 * Forms a chain with one accessor per path step, ending at the method to call. ChangeInstance
 * binds a step to an object, resolves its member and passes the value on to Next, which does the
 * same with the rest of the path. A property change restarts this from the affected step. Invoke
 * and Get go to the last step and use what was resolved there.
 */
#include "binding/eventbinding/CallbackAccessor.h"

#include <algorithm>

#include "binding/eventbinding/ReflectedMembers.h"
#include "platform/core/Log.h"

namespace Tether::DataBinding {

CallbackAccessor::CallbackAccessor(const DynamicValue& instance, std::vector<std::string> path,
                                   std::int32_t parameterCount)
    : ParameterCount(parameterCount), Path(std::move(path)) {
    ChangeInstance(instance);
}

CallbackAccessor::~CallbackAccessor() { Dispose(); }

std::string_view CallbackAccessor::MemberName() const {
    return Path.empty() ? std::string_view() : std::string_view(Path.front());
}

void CallbackAccessor::ChangeInstance(const DynamicValue& instance) {
    // Detach before switching, so the old object can no longer re-target this chain.
    subscription_.Detach();
    Instance = instance;
    if (Instance.IsNone()) {
        Method = nullptr;
        // None is passed down the chain, so the last step drops its method and later steps stop
        // listening to old objects.
        if (Next) Next->ChangeInstance(DynamicValue());
        return;
    }
    if (MemberName().empty()) return;
    const engine::reflect::TypeInfo& type = *Instance.Type();
    if (Path.size() >= 2) {
        ResolveMember(type);
        if (Next) Next->Dispose();
        // The child takes the path without its first step: three names here leave two for it, and
        // one for its own child.
        Next = std::make_unique<CallbackAccessor>(
            GetLocalFieldOrProperty(), std::vector<std::string>(Path.begin() + 1, Path.end()), ParameterCount);
    } else {
        ResolveMethod(type);
    }
    subscription_.Attach(Instance.AsObject(), this, &CallbackAccessor::Object_PropertyChanged);
}

void CallbackAccessor::ResolveMember(const engine::reflect::TypeInfo& type) {
    Field = type.FindPublicFieldIgnoreCase(MemberName());
    Property = Field ? nullptr : type.FindPropertyIgnoreCase(MemberName());
    if (!Field && !Property) Members::WarnMemberNotFound(MemberName(), type);
}

void CallbackAccessor::ResolveMethod(const engine::reflect::TypeInfo& type) {
    std::vector<const engine::reflect::MethodInfo*> candidates;
    for (const auto* method : type.Methods())
        if (method->name == MemberName() && static_cast<std::int32_t>(method->parameters.size()) <= ParameterCount)
            candidates.push_back(method);
    // With ParameterCount 2 and methods taking 0, 1, 1 and 3 parameters, the last is filtered out
    // and the first of the two with 1 is chosen. The stable sort keeps declaration order between
    // equals.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto* a, const auto* b) { return a->parameters.size() > b->parameters.size(); });
    Method = candidates.empty() ? nullptr : candidates.front();
    if (!Method) Members::WarnMemberNotFound(MemberName(), type);
}

DynamicValue CallbackAccessor::GetLocalFieldOrProperty() const {
    if (Field) return Members::Read(Instance, nullptr, Field);
    return Members::Read(Instance, Property, nullptr);
}

const CallbackAccessor& CallbackAccessor::Last() const {
    const CallbackAccessor* last = this;
    while (last->Next) last = last->Next.get();
    return *last;
}

void CallbackAccessor::Invoke(std::span<const DynamicValue> parameters) const {
    const CallbackAccessor& last = Last();
    void* instance = Members::AddressOf(last.Instance);
    if (!instance) {
        engine::Log::Info("Instance is null in Invoke");
        return;
    }
    if (!last.Method) {
        engine::Log::Info("Method is null in Invoke");
        return;
    }
    const auto result = last.Method->Invoke(instance, parameters);
    if (!result.Ok())
        engine::Log::Error("Invoking '" + last.Method->name + "' on '" + Members::TypeName(last.Instance) +
                           "' failed: " + result.error);
}

std::function<void()> CallbackAccessor::GetLocal() const {
    if (Instance.IsNone() || !Method) return nullptr;
    // Captures the instance and method of this moment, so a later ChangeInstance does not redirect
    // a callable already handed out; the address is looked up at each call.
    return [instance = Instance, method = Method] {
        if (void* address = Members::AddressOf(instance)) method->Invoke(address, {});
    };
}

void CallbackAccessor::Object_PropertyChanged(engine::Object*, std::string_view propertyName) {
    // The last step has no Next and ignores changes, as its method depends only on the instance.
    if (Next && Members::EqualsIgnoreCase(propertyName, MemberName())) Next->ChangeInstance(GetLocalFieldOrProperty());
}

// Can run twice: the destructor calls it again after an explicit Dispose.
void CallbackAccessor::Dispose() {
    if (Next) {
        Next->Dispose();
        Next.reset();
    }
    subscription_.Detach();
    Instance.Reset();
    Property = nullptr;
    Field = nullptr;
    Method = nullptr;
}

}  // namespace Tether::DataBinding
