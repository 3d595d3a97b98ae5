#pragma once
// The member an endpoint with a one-step path reads and writes: the component (or scene
// object) that holds it, through an engine handle, and the member resolved on its runtime
// type. A field of a plain kind (truth value, number, character, text) is compared in
// place with the value last read, so an unchanged member is neither copied nor converted;
// any other member is read whole.
#include <cstdint>
#include <string_view>

#include "binding/common/DynamicValue.h"
#include "binding/databinding/ResolvedMember.h"
#include "platform/reflect/Ref.h"

namespace Tether::DataBinding {

class DirectMember {
public:
    DirectMember() = default;
    // Resolves `name` on the holder's runtime type; a warning tells when nothing matches.
    DirectMember(engine::Ref<engine::EngineObject> holder, std::string_view name);

    // Whether the member is known to hold `value` right now: false when it cannot be
    // compared in place, differs, or its holder was destroyed.
    bool Holds(const DynamicValue& value) const {
        const engine::EngineObject* holder = holder_.get();
        return holds_ && holder && holds_(value, static_cast<const char*>(Address(holder)) + offset_);
    }
    // Whether Holds can tell an unchanged member without reading it.
    bool ComparesInPlace() const { return holds_ != nullptr; }
    // The member's value; none once the holder was destroyed.
    void Read(DynamicValue& out) const { member_.Read(Instance(), out); }
    void Write(std::string_view name, const DynamicValue& value) const {
        member_.Write(Instance(), holder_.get(), name, value);
    }
    const engine::reflect::TypeInfo* MemberType() const { return member_.Type(); }

    // What a compiled binding reads in place: the holder, the field (none for a property or
    // an unresolved name) and where it lies from the holder's object base.
    const engine::Ref<engine::EngineObject>& Holder() const { return holder_; }
    const engine::reflect::FieldInfo* Field() const { return member_.field; }
    std::ptrdiff_t FieldOffset() const { return offset_; }

private:
    using Comparison = bool (*)(const DynamicValue& value, const void* member);

    // Instances are passed to member operations as the address of their object base.
    static const void* Address(const engine::Object* holder) { return holder; }
    void* Instance() const { return static_cast<engine::Object*>(holder_.get()); }
    static Comparison ComparisonFor(const engine::reflect::TypeInfo& type);

    engine::Ref<engine::EngineObject> holder_;
    ResolvedMember member_;
    // The comparison in place; none when the member is read whole.
    Comparison holds_ = nullptr;
    // Where the field lies from the holder's object base.
    std::ptrdiff_t offset_ = 0;
};

}  // namespace Tether::DataBinding
