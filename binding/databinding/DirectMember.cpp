/*
 * Resolves a member name once on its holder's runtime type and, for a plain field, picks a typed
 * comparison and the field's offset, so that Holds can later check the live field without reading
 * the member whole.
 */
#include "binding/databinding/DirectMember.h"

#include <string>

#include "binding/common/Observable.h"
#include "platform/reflect/ValueTraits.h"

namespace Tether::DataBinding {

namespace {

namespace reflect = engine::reflect;

// Equal as the observable compares values (any NaN equals any NaN); a value of another kind
// differs.
template <class T> bool HoldsValue(const DynamicValue& value, const void* member) {
    const T* held = value.TryGet<T>();
    return held && Common::ObservableValuesEqual(*held, *static_cast<const T*>(member));
}

}  // namespace

DirectMember::DirectMember(engine::Ref<engine::EngineObject> holder, std::string_view name)
    : holder_(std::move(holder)) {
    // With no holder, or a name that yields no field, the comparison stays null and Holds answers
    // false.
    engine::EngineObject* object = holder_.get();
    if (!object) return;
    member_ = ResolvedMember::Find(object->GetType(), name);
    const reflect::FieldInfo* field = member_.field;
    if (!field) return;
    holds_ = ComparisonFor(*field->type);
    void* instance = Instance();
    // Kept as a distance, not a pointer, because Holds adds it to the address it takes anew from
    // the handle at each call.
    offset_ = static_cast<char*>(field->address(instance)) - static_cast<char*>(instance);
}

DirectMember::Comparison DirectMember::ComparisonFor(const reflect::TypeInfo& type) {
    if (&type == &reflect::BoolType()) return &HoldsValue<bool>;
    if (&type == &reflect::Int32Type()) return &HoldsValue<std::int32_t>;
    if (&type == &reflect::Int64Type()) return &HoldsValue<std::int64_t>;
    if (&type == &reflect::FloatType()) return &HoldsValue<float>;
    if (&type == &reflect::DoubleType()) return &HoldsValue<double>;
    if (&type == &reflect::CharType()) return &HoldsValue<char>;
    if (&type == &reflect::StringType()) return &HoldsValue<std::string>;
    return nullptr;
}

}  // namespace Tether::DataBinding
