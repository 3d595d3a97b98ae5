#include "binding/databinding/FlatMember.h"

#include "binding/common/Observable.h"
#include "platform/reflect/ValueTraits.h"

namespace Tether::DataBinding {

namespace {

namespace reflect = engine::reflect;

struct PlainKind {
    reflect::ValueKind kind;
    std::uint8_t size;
};

// The kinds whose fields are compared and copied as bits.
PlainKind PlainKindOf(const reflect::TypeInfo& type) {
    if (&type == &reflect::BoolType()) return {reflect::ValueKind::Bool, sizeof(bool)};
    if (&type == &reflect::CharType()) return {reflect::ValueKind::Char, sizeof(char)};
    if (&type == &reflect::Int32Type()) return {reflect::ValueKind::Int32, sizeof(std::int32_t)};
    if (&type == &reflect::FloatType()) return {reflect::ValueKind::Float, sizeof(float)};
    if (&type == &reflect::Int64Type()) return {reflect::ValueKind::Int64, sizeof(std::int64_t)};
    if (&type == &reflect::DoubleType()) return {reflect::ValueKind::Double, sizeof(double)};
    return {reflect::ValueKind::None, 0};
}

static_assert(sizeof(bool) == 1 && sizeof(float) == 4 && sizeof(double) == 8);

template <class T> void Store(char* field, T bits) { std::memcpy(field, &bits, sizeof bits); }

}  // namespace

FlatMember::FlatMember(const DirectMember& member) {
    const reflect::FieldInfo* field = member.Field();
    if (!field || !member.Holder()) return;
    const PlainKind plain = PlainKindOf(*field->type);
    if (plain.size == 0) return;
    holder_ = member.Holder();
    offset_ = static_cast<std::uint32_t>(member.FieldOffset());
    size_ = plain.size;
    kind_ = plain.kind;
}

template <class T> bool FlatMember::LearnAs(const DynamicValue& value, const engine::EngineObject* holder) {
    const T* read = value.TryGet<T>();
    T held;
    std::memcpy(&held, Base(holder) + offset_, sizeof held);
    if (!read || !Common::ObservableValuesEqual(*read, held)) return false;
    last_ = Bits(holder);
    return true;
}

void FlatMember::Learn(const DynamicValue& value) {
    known_ = false;
    const engine::EngineObject* holder = holder_.get();
    if (!holder) return;
    switch (kind_) {
        case reflect::ValueKind::Bool:
            known_ = LearnAs<bool>(value, holder);
            break;
        case reflect::ValueKind::Char:
            known_ = LearnAs<char>(value, holder);
            break;
        case reflect::ValueKind::Int32:
            known_ = LearnAs<std::int32_t>(value, holder);
            break;
        case reflect::ValueKind::Float:
            known_ = LearnAs<float>(value, holder);
            break;
        case reflect::ValueKind::Int64:
            known_ = LearnAs<std::int64_t>(value, holder);
            break;
        case reflect::ValueKind::Double:
            known_ = LearnAs<double>(value, holder);
            break;
        default:
            break;
    }
}

void FlatMember::CopyTo(const FlatMember& target) const {
    const engine::EngineObject* holder = target.holder_.get();
    if (!holder) return;
    // The target's holder is a live object of the engine's, written through its own handle.
    char* field = const_cast<char*>(Base(holder)) + target.offset_;
    switch (size_) {
        case 1:
            Store(field, static_cast<std::uint8_t>(last_));
            break;
        case 4:
            Store(field, static_cast<std::uint32_t>(last_));
            break;
        default:
            Store(field, last_);
            break;
    }
}

}  // namespace Tether::DataBinding
