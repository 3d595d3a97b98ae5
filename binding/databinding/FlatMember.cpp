/*
 * Keeps a plain field's value as raw bits in the low end of a 64-bit word and turns them back into
 * a typed value only where a real comparison or a DynamicValue is needed. The constructor fixes
 * the field's kind, width and place. Learn and Reread then set last_ and known_, the state that
 * LastValue and CopyTo work from. Each access to a holder goes through Live() first, so a
 * destroyed object is not dereferenced.
 */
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
    // Types are matched by the address of their TypeInfo; anything but these six gets size 0,
    // which the constructor takes as not readable in place.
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

// Left undefined for other widths, so using a type that is not 1, 4 or 8 bytes wide fails to
// compile.
template <std::size_t Size> struct UnsignedOfSize;
template <> struct UnsignedOfSize<1> { using Type = std::uint8_t; };
template <> struct UnsignedOfSize<4> { using Type = std::uint32_t; };
template <> struct UnsignedOfSize<8> { using Type = std::uint64_t; };
template <std::size_t Size> using Unsigned = typename UnsignedOfSize<Size>::Type;

}  // namespace

// Each early return leaves size_ at 0, so InPlace() stays false.
FlatMember::FlatMember(const DirectMember& member) {
    const reflect::FieldInfo* field = member.Field();
    if (!field || !member.Holder()) return;
    const PlainKind plain = PlainKindOf(*field->type);
    // Every field of an engine object lies past its header, so the load never starts before it.
    if (plain.size == 0 || member.FieldOffset() + plain.size < static_cast<std::ptrdiff_t>(sizeof(std::uint64_t)))
        return;
    holder_ = member.Holder().get();
    handle_ = holder_->Handle();
    offset_ = static_cast<std::uint32_t>(member.FieldOffset());
    size_ = plain.size;
    // A 4-byte field gives 32: at offset 16 the load covers bytes 12 to 19, and dropping 32 bits
    // leaves the field alone.
    drop_ = static_cast<std::uint8_t>(64 - 8 * plain.size);
    kind_ = plain.kind;
}

// The argument passed to `use` only carries the type; its value is meaningless.
template <class R, class F> R FlatMember::ByKind(R otherwise, F&& use) const {
    switch (kind_) {
        case reflect::ValueKind::Bool:
            return use(bool{});
        case reflect::ValueKind::Char:
            return use(char{});
        case reflect::ValueKind::Int32:
            return use(std::int32_t{});
        case reflect::ValueKind::Float:
            return use(float{});
        case reflect::ValueKind::Int64:
            return use(std::int64_t{});
        case reflect::ValueKind::Double:
            return use(double{});
        default:
            return otherwise;
    }
}

template <class T> T FlatMember::FromBits(std::uint64_t bits) {
    // Narrowing first makes the copy take the low-order bytes on either byte order.
    const auto narrow = static_cast<Unsigned<sizeof(T)>>(bits);
    T value;
    std::memcpy(&value, &narrow, sizeof value);
    return value;
}

engine::Ref<engine::EngineObject> FlatMember::Holder() const { return engine::Ref<engine::EngineObject>(Live()); }

void FlatMember::Learn(const DynamicValue& value) {
    known_ = false;
    const engine::EngineObject* holder = Live();
    if (!holder) return;
    const std::uint64_t bits = Bits(holder);
    // The field is loaded again here, so a value of another type, or a field changed since the
    // endpoint read it, stays unknown.
    known_ = ByKind(false, [&]<class T>(T) {
        const T* read = value.TryGet<T>();
        return read && Common::ObservableValuesEqual(*read, FromBits<T>(bits));
    });
    if (known_) last_ = bits;
}

bool FlatMember::Reread() {
    const engine::EngineObject* holder = Live();
    if (!holder) {  // none now: a change from a value
        // Clearing known_ makes a destroyed holder count as a change once; the next call returns
        // false.
        const bool changed = known_;
        known_ = false;
        return changed;
    }
    const std::uint64_t bits = Bits(holder);
    const bool changed = !known_ || (bits != last_ && ByKind(true, [&]<class T>(T) {
                                         return !Common::ObservableValuesEqual(FromBits<T>(last_), FromBits<T>(bits));
                                     }));
    // An equal value of other bits (0 and -0) leaves the value held, as an endpoint does.
    if (changed) last_ = bits;
    known_ = true;
    return changed;
}

DynamicValue FlatMember::LastValue() const {
    if (!known_) return {};
    return ByKind(DynamicValue(), [&]<class T>(T) { return DynamicValue(FromBits<T>(last_)); });
}

// Relies on the caller having checked Known() and SameKind(): the width comes from this field, and
// last_ is written as it stands.
void FlatMember::CopyTo(const FlatMember& target) const {
    const engine::EngineObject* holder = target.Live();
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
