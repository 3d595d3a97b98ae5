/*
 * Finds a member's registered name by comparing its key with the fields first, then the
 * properties; an unregistered member yields empty text.
 */
#include "binding/common/PropertySelector.h"

namespace Tether::Common {

std::string PropertySelector::RegisteredName(const engine::reflect::TypeInfo& type, const void* member) {
    for (const auto* field : type.Fields())
        if (field->member == member) return field->name;
    for (const auto* property : type.Properties())
        if (property->member == member) return property->name;
    return {};
}

}  // namespace Tether::Common
