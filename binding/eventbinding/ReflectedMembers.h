#pragma once
// The member lookups event and callback paths share: where a dynamic value's instance lives,
// case-insensitive name comparison, and reading a resolved field or property.
#include <string>
#include <string_view>

#include "binding/common/DynamicValue.h"
#include "platform/reflect/TypeInfo.h"

namespace Tether::DataBinding::Members {

// The object or record a value holds; null without one or once an engine object is gone.
void* AddressOf(const DynamicValue& instance);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The type's simple name as logs give it; empty for none.
std::string TypeName(const DynamicValue& value);
void WarnMemberNotFound(std::string_view member, const engine::reflect::TypeInfo& type);
// The property's value when it can be read (a warning and none otherwise), else the field's,
// else none.
DynamicValue Read(const DynamicValue& instance, const engine::reflect::PropertyInfo* property,
                  const engine::reflect::FieldInfo* field);

}  // namespace Tether::DataBinding::Members
