#pragma once
// A field one step from its holder as a compiled binding reads it in place: the holder
// through its engine handle, where the field lies in it, its plain kind, and the bits of the
// value last read. An unchanged field costs a liveness check, which reads the engine's table
// of live objects, not the holder, and one load and comparison of at most eight bytes.
// Fields of other kinds (text, vectors, objects) and properties are not read in place.
#include <bit>
#include <cstdint>
#include <cstring>

#include "binding/common/DynamicValue.h"
#include "binding/databinding/DirectMember.h"
#include "platform/reflect/Ref.h"

namespace Tether::DataBinding {

class FlatMember {
public:
    FlatMember() = default;
    // The field a direct member resolved; reads nothing in place for any other member.
    explicit FlatMember(const DirectMember& member);

    // Whether the field is known to hold the value last read; false when that value is not
    // known or the holder was destroyed. Equal bits are an equal value; differing bits of a
    // floating-point field (0 and -0, two NaNs) are left to the endpoint's comparison.
    bool Holds() const { return known_ && handle_.IsLive() && Bits(holder_) == last_; }
    // After the endpoint read the field into `value`: its bits are remembered when the field
    // still holds that value, else nothing is known until the next read.
    void Learn(const DynamicValue& value);
    void Forget() { known_ = false; }
    bool Known() const { return known_; }
    // Whether the field is read in place at all.
    bool InPlace() const { return size_ != 0; }
    // Whether this field's bits can be written into `other`'s field as they are.
    bool SameKind(const FlatMember& other) const { return InPlace() && kind_ == other.kind_; }
    // Writes the value last read into `target`'s field; nothing once its holder was destroyed.
    void CopyTo(const FlatMember& target) const;

    // For a binding holding the endpoint itself: reads the field (none once the holder was
    // destroyed) as the endpoint would; true when that differs from the value last read.
    bool Reread();
    // The value last read, as the endpoint holds it; none when not known.
    DynamicValue LastValue() const;
    engine::Ref<engine::EngineObject> Holder() const;

private:
    static const char* Base(const engine::EngineObject* holder) {
        return reinterpret_cast<const char*>(static_cast<const engine::Object*>(holder));
    }
    // The field's bits as an unsigned number: one load of the eight bytes that end with the
    // field (the field lies past the object's header, so they are all the object's), the
    // bytes before it shifted or masked away.
    std::uint64_t Bits(const engine::EngineObject* holder) const {
        std::uint64_t word;
        std::memcpy(&word, Base(holder) + offset_ + size_ - sizeof word, sizeof word);
        if constexpr (std::endian::native == std::endian::little)
            return word >> drop_;
        else
            return word & (~std::uint64_t{0} >> drop_);
    }
    template <class R, class F> R ByKind(R otherwise, F&& use) const;
    template <class T> static T FromBits(std::uint64_t bits);

    // The holder, while it lives.
    engine::EngineObject* Live() const { return handle_.IsLive() ? holder_ : nullptr; }

    // What an idle read touches comes first. The holder is read only while its handle lives.
    std::uint64_t last_ = 0;
    engine::EngineObject* holder_ = nullptr;
    engine::ObjectHandle handle_;
    std::uint32_t offset_ = 0;
    // Bytes compared in place: 1, 4 or 8; 0 when the member is not read in place.
    std::uint8_t size_ = 0;
    // Bits of the eight-byte load that are not the field's.
    std::uint8_t drop_ = 0;
    engine::reflect::ValueKind kind_ = engine::reflect::ValueKind::None;
    bool known_ = false;
};

}  // namespace Tether::DataBinding
