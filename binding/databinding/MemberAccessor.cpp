#include "binding/databinding/MemberAccessor.h"

#include <strings.h>

#include "binding/common/INotifyPropertyChanged.h"
#include "platform/core/Log.h"
#include "platform/reflect/Conversion.h"
#include "platform/reflect/ValueTraits.h"

namespace Tether::DataBinding {

namespace {

using engine::reflect::TypeInfo;
using engine::reflect::ValueKind;

// The UI's single-line text-input control, found by name so the framework does not depend
// on the UI library.
constexpr std::string_view kTextInputTypeName = "Dropstep.UI.InputField";
constexpr std::string_view kTextInputMember = "text";

bool IsTextInput(const DynamicValue& instance) {
    const TypeInfo* textInput = engine::reflect::TypeRegistry::FindByFullName(kTextInputTypeName);
    return textInput && textInput->IsInstance(instance.AsObject());
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Whether a freshly read step value is the very object the next step holds. Objects compare
// by identity; text by content (a text read twice is the same text); other plain values are
// fresh copies on every read.
bool SameInstance(const DynamicValue& read, const DynamicValue& held) {
    const ValueKind kind = read.Kind();
    if (kind != held.Kind()) return false;
    switch (kind) {
        case ValueKind::None:
            return true;
        case ValueKind::Object:
            return read.AsObject() == held.AsObject();
        case ValueKind::String:
            return *read.AsString() == *held.AsString();
        default:
            return false;
    }
}

std::string TypeName(const TypeInfo* type) { return type ? type->FullName() : std::string(); }

}  // namespace

MemberAccessor::MemberAccessor(const DynamicValue& instance, std::vector<std::string> path) : Path(std::move(path)) {
    ChangeInstance(instance);
}

MemberAccessor::~MemberAccessor() { Dispose(); }

const DynamicValue& MemberAccessor::InvalidTypeConversion() {
    static const DynamicValue marker(std::make_shared<engine::Object>());
    return marker;
}

std::string_view MemberAccessor::MemberName() const {
    return Path.empty() ? std::string_view() : std::string_view(Path.front());
}

const TypeInfo* MemberAccessor::MemberType() const {
    if (Field) return Field->type;
    if (Property) return Property->type;
    return nullptr;
}

void* MemberAccessor::RecordAddress() const {
    const auto* record = instance_.TryGet<engine::reflect::RecordValue>();
    return record ? const_cast<void*>(record->data.get()) : nullptr;
}

void MemberAccessor::ChangeInstance(const DynamicValue& instance) {
    subscription_.Detach();
    instance_ = instance;
    if (instance_.IsNone()) {
        Forget();
        if (Next) Next->ChangeInstance(DynamicValue());
        return;
    }
    if (!MemberName().empty()) Resolve(*instance_.Type());
    if (Path.size() >= 2) {
        if (Next) Next->Dispose();
        GetLocal(local_);
        Next = std::make_unique<MemberAccessor>(local_, std::vector<std::string>(Path.begin() + 1, Path.end()));
    }
    subscription_.Attach(instance_.AsObject(), this, &MemberAccessor::Object_PropertyChanged);
}

void MemberAccessor::Resolve(const TypeInfo& type) {
    Field = type.FindPublicFieldIgnoreCase(MemberName());
    Property = Field ? nullptr : type.FindPropertyIgnoreCase(MemberName());
    read_ = Field ? Field->read : Property ? Property->read : nullptr;
    if (!Field && !Property)
        engine::Log::Warning("Unable to find member named '" + std::string(MemberName()) + "' on '" + type.FullName() +
                             "'.");
}

void MemberAccessor::Object_PropertyChanged(engine::Object*, std::string_view propertyName) {
    if (!Next || propertyName.empty() || !EqualsIgnoreCase(propertyName, MemberName())) return;
    GetLocal(local_);
    Next->ChangeInstance(local_);
}

DynamicValue MemberAccessor::Get() {
    DynamicValue out;
    Get(out);
    return out;
}

void MemberAccessor::GetThroughChain(DynamicValue& out) {
    MemberAccessor* step = this;
    while (step->Next) {
        step->GetLocal(step->local_);
        MemberAccessor& next = *step->Next;
        if (!SameInstance(step->local_, next.instance_)) next.ChangeInstance(step->local_);
        step = &next;
    }
    step->GetLocal(out);
}

void MemberAccessor::GetUnusual(void* instance, DynamicValue& out) const {
    // A resolved property without a read operation.
    if (instance && Property) engine::Log::Warning("Property '" + Property->name + "' does not have read access.");
    out.Reset();
}

void MemberAccessor::Set(const DynamicValue& value) {
    MemberAccessor* last = this;
    while (last->Next) last = last->Next.get();
    last->SetLocal(value);
}

void MemberAccessor::SetLocal(const DynamicValue& value) const {
    void* instance = InstanceAddress();
    if (!instance) return;
    // A value of the field's own type needs no conversion.
    if (Field && !value.IsNone() && value.Type() == Field->type) {
        Field->Set(instance, value);
        return;
    }
    DynamicValue converted = EnsureTypeConversion(value);
    // The text-input control's text is never set to none.
    if (converted.IsNone() && MemberName() == kTextInputMember && IsTextInput(instance_)) converted = std::string();
    if (converted.AsObject() == InvalidTypeConversion().AsObject()) {
        if (!value.IsNone())
            engine::Log::Info("Unable to convert '" + TypeName(value.Type()) + "' to '" + TypeName(MemberType()) +
                              "'.");
        return;
    }
    if (Property) {
        if (Property->CanWrite())
            Property->Set(instance, converted);
        else
            engine::Log::Warning("Property '" + Property->name + "' does not have write access.");
    } else if (Field) {
        Field->Set(instance, converted);
    }
}

DynamicValue MemberAccessor::EnsureTypeConversion(const DynamicValue& value) const {
    const TypeInfo* type = MemberType();
    if (!type) return value;
    if (value.IsNone()) return type->IsValueKind() ? InvalidTypeConversion() : DynamicValue();
    if (type->IsInstance(value)) return value;
    if (engine::reflect::CanConvert(value, *type)) return engine::reflect::Convert(value, *type);
    if (IsGenericList(value)) engine::Log::Warning("Generic List Type");
    return InvalidTypeConversion();
}

bool MemberAccessor::IsGenericList(const DynamicValue& value) { return IsGenericList(value.Type()); }

bool MemberAccessor::IsGenericList(const TypeInfo* type) { return type && type->IsGenericList(); }

void MemberAccessor::Dispose() {
    subscription_.Detach();
    if (Next) {
        Next->Dispose();
        Next.reset();
    }
    instance_.Reset();
    Forget();
}

void MemberAccessor::Forget() {
    read_ = nullptr;
    Property = nullptr;
    Field = nullptr;
}

}  // namespace Tether::DataBinding
