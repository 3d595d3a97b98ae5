#pragma once
// One step of an event binding's target path. Earlier steps read a field (a field wins over a
// property) and hand the value to the next step, re-targeting it when their object reports a
// property change of that member; the last step resolves a method of exactly its name, the
// one with the most parameters not above ParameterCount (declaration order among equals).
// Resolution happens when a step is bound, never when it is invoked.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/common/PropertyChangedSubscription.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::DataBinding {

class CallbackAccessor final : public Common::IDisposable {
public:
    CallbackAccessor(const DynamicValue& instance, std::vector<std::string> path, std::int32_t parameterCount);
    ~CallbackAccessor() override;
    CallbackAccessor(const CallbackAccessor&) = delete;
    CallbackAccessor& operator=(const CallbackAccessor&) = delete;

    void ChangeInstance(const DynamicValue& instance);
    DynamicValue GetLocalFieldOrProperty() const;
    // Invokes the last step's method; every failure becomes a log entry.
    void Invoke(std::span<const DynamicValue> parameters) const;
    // A callable running this step's method without arguments; none without instance or method.
    std::function<void()> GetLocal() const;
    std::function<void()> Get() const { return Last().GetLocal(); }

    std::string_view MemberName() const;
    void Dispose() override;

    std::int32_t ParameterCount = 0;
    std::vector<std::string> Path;
    DynamicValue Instance;
    std::unique_ptr<CallbackAccessor> Next;
    const engine::reflect::MethodInfo* Method = nullptr;
    const engine::reflect::PropertyInfo* Property = nullptr;
    const engine::reflect::FieldInfo* Field = nullptr;

private:
    const CallbackAccessor& Last() const;
    void ResolveMember(const engine::reflect::TypeInfo& type);
    void ResolveMethod(const engine::reflect::TypeInfo& type);
    void Object_PropertyChanged(engine::Object* sender, std::string_view propertyName);

    Common::PropertyChangedSubscription subscription_;
};

}  // namespace Tether::DataBinding
