#pragma once
// A member found by name on a type, without regard to letter case (a public field wins over
// a property), and the reads and converting writes a path step makes through it. Path steps
// of member accessors and the one-step members endpoints read in place share it.
#include <string_view>

#include "binding/common/DynamicValue.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::DataBinding {

struct ResolvedMember {
    // Warns when the type has no member of that name; the result then resolves nothing.
    static ResolvedMember Find(const engine::reflect::TypeInfo& type, std::string_view name);

    // The declared type of the field or property; none when unresolved.
    const engine::reflect::TypeInfo* Type() const;

    // The member's value; none without an instance or without a readable member.
    void Read(void* instance, DynamicValue& out) const {
        if (instance && read)
            read(instance, out);
        else
            ReadUnusual(instance, out);
    }
    // Writes a value converted towards the declared type. `object` (the instance as an
    // object, if it is one) and `name` (the step as written) pick out the text-input
    // control, whose text is never set to none.
    void Write(void* instance, const engine::Object* object, std::string_view name, const DynamicValue& value) const;

    // What a read touches comes first: the read operation (none when no member is resolved
    // or the property cannot be read), then the member itself.
    void (*read)(void* instance, DynamicValue& out) = nullptr;
    const engine::reflect::FieldInfo* field = nullptr;
    const engine::reflect::PropertyInfo* property = nullptr;

private:
    void ReadUnusual(void* instance, DynamicValue& out) const;
    DynamicValue EnsureTypeConversion(const DynamicValue& value) const;
};

}  // namespace Tether::DataBinding
