#pragma once
// Reads and writes the value reached from an object through a path of member names. Each
// accessor handles one step and owns the accessor of the remaining steps. Members are looked
// up by name, without regard to letter case (a public field wins over a property), on the
// runtime type of the object the step holds, and only when the step is rebound: on
// construction, on ChangeInstance, on a read that finds an intermediate object replaced, and
// when the object reports a property change of the member the step reads.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/common/PropertyChangedSubscription.h"
#include "binding/databinding/ResolvedMember.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::DataBinding {

class MemberAccessor final : public Common::IDisposable {
public:
    MemberAccessor(const DynamicValue& instance, std::vector<std::string> path);
    ~MemberAccessor() override;
    MemberAccessor(const MemberAccessor&) = delete;
    MemberAccessor& operator=(const MemberAccessor&) = delete;

    // Binds this step, and through it the rest of the chain, to another object.
    void ChangeInstance(const DynamicValue& instance);

    // The value at the end of the path; rebinds steps whose object was replaced.
    DynamicValue Get();
    // The same, written into `out` so a steady read reuses its storage.
    void Get(DynamicValue& out) {
        if (Next)
            GetThroughChain(out);
        else
            GetLocal(out);
    }
    // Writes through the last step, converted towards its member's declared type.
    void Set(const DynamicValue& value);

    // This step's member name; empty for an empty path.
    std::string_view MemberName() const;
    // The declared type of the resolved field or property; none when unresolved.
    const engine::reflect::TypeInfo* MemberType() const;
    const DynamicValue& Instance() const { return instance_; }

    static bool IsGenericList(const DynamicValue& value);
    static bool IsGenericList(const engine::reflect::TypeInfo* type);

    void Dispose() override;

private:
    void GetThroughChain(DynamicValue& out);
    void GetLocal(DynamicValue& out) const { member_.Read(InstanceAddress(), out); }
    void SetLocal(const DynamicValue& value) const {
        member_.Write(InstanceAddress(), instance_.AsObject(), MemberName(), value);
    }
    void Object_PropertyChanged(engine::Object* sender, std::string_view propertyName);
    // The object (or record) the step reads; null without one or once it was destroyed.
    void* InstanceAddress() const {
        if (const auto* object = instance_.TryGet<engine::reflect::ObjectValue>()) return object->get();
        return RecordAddress();
    }
    void* RecordAddress() const;

    // What a read touches comes first: the member this step resolved.
    ResolvedMember member_;
    std::unique_ptr<MemberAccessor> Next;
    DynamicValue instance_;
    std::vector<std::string> Path;
    // The object this step listens to, kept weakly so a destroyed one is never reached.
    Common::PropertyChangedSubscription subscription_;
    // This step's value as last read, when a later step follows.
    DynamicValue local_;
};

}  // namespace Tether::DataBinding
