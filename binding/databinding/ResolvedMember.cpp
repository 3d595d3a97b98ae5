/*
 * Looks up a member once by name and keeps its read operation, so that later reads need no search.
 * A write takes a short way when the value already has the field's type; otherwise it is converted
 * first, and a marker object signals that no conversion exists. Failed lookups, reads and
 * conversions are logged and do not throw here.
 */
#include "binding/databinding/ResolvedMember.h"

#include <memory>
#include <string>

#include "binding/databinding/MemberAccessor.h"
#include "platform/core/Log.h"
#include "platform/reflect/Conversion.h"

namespace Tether::DataBinding {

namespace {

using engine::reflect::TypeInfo;

// The UI's single-line text-input control, found by name so the framework does not depend
// on the UI library.
constexpr std::string_view kTextInputTypeName = "Dropstep.UI.InputField";
constexpr std::string_view kTextInputMember = "text";

bool IsTextInput(const engine::Object* object) {
    // The lookup gives null when no such type is registered, and then no object counts as a text
    // input.
    const TypeInfo* textInput = engine::reflect::TypeRegistry::FindByFullName(kTextInputTypeName);
    return textInput && textInput->IsInstance(object);
}

// One shared object whose identity means "cannot convert". None cannot serve for this, because it
// is a valid result for members that accept it.
const DynamicValue& InvalidTypeConversion() {
    static const DynamicValue marker(std::make_shared<engine::Object>());
    return marker;
}

std::string TypeName(const TypeInfo* type) { return type ? type->FullName() : std::string(); }

}  // namespace

ResolvedMember ResolvedMember::Find(const TypeInfo& type, std::string_view name) {
    ResolvedMember member;
    member.field = type.FindPublicFieldIgnoreCase(name);
    // The property is searched only when no field matched, so at most one of the two pointers is
    // set.
    member.property = member.field ? nullptr : type.FindPropertyIgnoreCase(name);
    member.read = member.field ? member.field->read : member.property ? member.property->read : nullptr;
    if (!member.field && !member.property)
        engine::Log::Warning("Unable to find member named '" + std::string(name) + "' on '" + type.FullName() + "'.");
    return member;
}

const TypeInfo* ResolvedMember::Type() const {
    if (field) return field->type;
    if (property) return property->type;
    return nullptr;
}

// Reached when there is no instance or no read operation; only a property that cannot be read is
// worth a warning, and the output is cleared in every case so no earlier value remains.
void ResolvedMember::ReadUnusual(void* instance, DynamicValue& out) const {
    // A resolved property without a read operation.
    if (instance && property) engine::Log::Warning("Property '" + property->name + "' does not have read access.");
    out.Reset();
}

void ResolvedMember::Write(void* instance, const engine::Object* object, std::string_view name,
                           const DynamicValue& value) const {
    if (!instance) return;
    // A value of the field's own type needs no conversion.
    if (field && !value.IsNone() && value.Type() == field->type) {
        field->Set(instance, value);
        return;
    }
    DynamicValue converted = EnsureTypeConversion(value);
    // None passes conversion for a member that is not a value kind, so it is replaced here before
    // it reaches the control.
    if (converted.IsNone() && name == kTextInputMember && IsTextInput(object)) converted = std::string();
    if (converted.AsObject() == InvalidTypeConversion().AsObject()) {
        // None written to a value-kind member, such as a number, is dropped silently and the
        // member keeps its value.
        if (!value.IsNone())
            engine::Log::Info("Unable to convert '" + TypeName(value.Type()) + "' to '" + TypeName(Type()) + "'.");
        return;
    }
    if (property) {
        if (property->CanWrite())
            property->Set(instance, converted);
        else
            engine::Log::Warning("Property '" + property->name + "' does not have write access.");
    } else if (field) {
        field->Set(instance, converted);
    }
}

DynamicValue ResolvedMember::EnsureTypeConversion(const DynamicValue& value) const {
    const TypeInfo* type = Type();
    // An unresolved member has no type to convert to; the value passes through and Write then
    // finds nothing to store it in.
    if (!type) return value;
    if (value.IsNone()) return type->IsValueKind() ? InvalidTypeConversion() : DynamicValue();
    // This test precedes CanConvert so that a value which already fits is handed on unchanged.
    if (type->IsInstance(value)) return value;
    if (engine::reflect::CanConvert(value, *type)) return engine::reflect::Convert(value, *type);
    if (MemberAccessor::IsGenericList(value)) engine::Log::Warning("Generic List Type");
    return InvalidTypeConversion();
}

}  // namespace Tether::DataBinding
