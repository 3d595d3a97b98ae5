/*
 * A path is resolved as a linked chain, where each accessor holds one object, the member found on
 * it and the accessor for the steps that follow. Reads walk down the chain, compare each
 * intermediate value with the object the next step holds, and rebind that step when they differ.
 * Writes go to the last step. A change notification rebinds the remainder ahead of the next read.
 */
#include "binding/databinding/MemberAccessor.h"

#include <strings.h>

#include "binding/common/INotifyPropertyChanged.h"
#include "platform/reflect/ValueTraits.h"

namespace Tether::DataBinding {

namespace {

using engine::reflect::TypeInfo;
using engine::reflect::ValueKind;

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
        // A step that holds a record is therefore rebound on every read, which keeps its copy
        // current.
        default:
            return false;
    }
}

}  // namespace

MemberAccessor::MemberAccessor(const DynamicValue& instance, std::vector<std::string> path) : Path(std::move(path)) {
    ChangeInstance(instance);
}

MemberAccessor::~MemberAccessor() { Dispose(); }

std::string_view MemberAccessor::MemberName() const {
    return Path.empty() ? std::string_view() : std::string_view(Path.front());
}

const TypeInfo* MemberAccessor::MemberType() const { return member_.Type(); }

void* MemberAccessor::RecordAddress() const {
    const auto* record = instance_.TryGet<engine::reflect::RecordValue>();
    return record ? const_cast<void*>(record->data.get()) : nullptr;
}

void MemberAccessor::ChangeInstance(const DynamicValue& instance) {
    // Detaching first keeps the previous object from reporting changes to a step that has moved
    // on.
    subscription_.Detach();
    instance_ = instance;
    if (instance_.IsNone()) {
        member_ = {};
        // Later steps stay in place but let go of their objects, so a read through them yields
        // none.
        if (Next) Next->ChangeInstance(DynamicValue());
        return;
    }
    if (!MemberName().empty()) member_ = ResolvedMember::Find(*instance_.Type(), MemberName());
    if (Path.size() >= 2) {
        // The new object may be of another type, so the remainder is rebuilt from its member
        // value: for a path of a, b, c the next accessor gets b, c.
        if (Next) Next->Dispose();
        GetLocal(local_);
        Next = std::make_unique<MemberAccessor>(local_, std::vector<std::string>(Path.begin() + 1, Path.end()));
    }
    subscription_.Attach(instance_.AsObject(), this, &MemberAccessor::Object_PropertyChanged);
}

void MemberAccessor::Object_PropertyChanged(engine::Object*, std::string_view propertyName) {
    // The last step ignores notifications, because its value is read afresh on each Get.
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

// Intermediate members are not read again here; the value goes to the object the last step
// currently holds.
void MemberAccessor::Set(const DynamicValue& value) {
    MemberAccessor* last = this;
    while (last->Next) last = last->Next.get();
    last->SetLocal(value);
}

bool MemberAccessor::IsGenericList(const DynamicValue& value) { return IsGenericList(value.Type()); }

bool MemberAccessor::IsGenericList(const TypeInfo* type) { return type && type->IsGenericList(); }

// May run twice on one accessor: ChangeInstance disposes the old remainder, whose destructor then
// calls this again.
void MemberAccessor::Dispose() {
    subscription_.Detach();
    if (Next) {
        Next->Dispose();
        Next.reset();
    }
    instance_.Reset();
    member_ = {};
}

}  // namespace Tether::DataBinding
