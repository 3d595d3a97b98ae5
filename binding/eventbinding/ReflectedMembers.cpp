/*
 * Gives event and callback paths one way to reach the memory behind a dynamic value and to read a
 * member from it; each lookup that finds nothing yields null, an empty name or none instead of
 * failing.
 */
#include "binding/eventbinding/ReflectedMembers.h"

#include <strings.h>

#include "platform/core/Log.h"

namespace Tether::DataBinding::Members {

void* AddressOf(const DynamicValue& instance) {
    if (const auto* object = instance.TryGet<engine::reflect::ObjectValue>()) return object->get();
    if (const auto* record = instance.TryGet<engine::reflect::RecordValue>())
        return const_cast<void*>(record->data.get());
    return nullptr;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Lengths are compared first because strncasecmp only looks at the given number of characters:
    // "Path" and "PathX" would match over four. The explicit count also matters since string views
    // need not end in a null character.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string TypeName(const DynamicValue& value) {
    const engine::reflect::TypeInfo* type = value.Type();
    return type ? type->Name() : std::string();
}

void WarnMemberNotFound(std::string_view member, const engine::reflect::TypeInfo& type) {
    engine::Log::Warning("Unable to find member named '" + std::string(member) + "' on '" + type.Name() + "'.");
}

DynamicValue Read(const DynamicValue& instance, const engine::reflect::PropertyInfo* property,
                  const engine::reflect::FieldInfo* field) {
    void* address = AddressOf(instance);
    if (!address) return {};
    if (property) {
        if (property->CanRead()) return property->Get(address);
        engine::Log::Warning("Property '" + property->name + "' does not have read access.");
        // An unreadable property ends the read with none; the field is not tried as a substitute.
        return {};
    }
    return field ? field->Get(address) : DynamicValue();
}

}  // namespace Tether::DataBinding::Members
