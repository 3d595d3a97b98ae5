/*
 * Conversion to text goes through CultureText; any other conversion goes through a double, which
 * AsNumber reads from the source and ConvertNumber fits to the target. Targets are recognised by
 * the address of their TypeInfo. Convert checks CanConvert first, which is what makes
 * dereferencing AsNumber's result valid.
 */
#include "platform/reflect/Conversion.h"

#include <optional>

#include "platform/reflect/TextForm.h"
#include "platform/reflect/ValueTraits.h"

namespace engine::reflect {

namespace {

std::optional<double> AsNumber(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Int32:
            return *value.TryGet<std::int32_t>();
        case ValueKind::Int64:
            return static_cast<double>(*value.TryGet<std::int64_t>());
        case ValueKind::Float:
            return *value.TryGet<float>();
        case ValueKind::Double:
            return *value.TryGet<double>();
        default:
            return std::nullopt;
    }
}

bool IsNumberTarget(const TypeInfo& t) {
    return &t == &Int32Type() || &t == &Int64Type() || &t == &FloatType() || &t == &DoubleType() || &t == &BoolType() ||
           &t == &CharType();
}

// The limits are tested before the cast because casting an out-of-range double is undefined. The
// 64-bit maximum rounds up to 2^63 as a double, so the test must be >=. NaN becomes 0.
template <class T> T Saturate(double v) {
    if (std::isnan(v)) return T{};
    if (v <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

Value ConvertNumber(const Value& value, double number, const TypeInfo& t) {
    if (&t == &FloatType()) return static_cast<float>(number);
    if (&t == &DoubleType()) return number;
    if (&t == &BoolType()) return number != 0;
    // Fractions are cut, not rounded: 65.9 gives code 65, 300 gives 255 and -5 gives 0.
    if (&t == &CharType()) return static_cast<char>(Saturate<unsigned char>(number));
    // Integers round to the nearest, ties to even, as the standard numeric conversion does.
    const bool integral = value.Kind() == ValueKind::Int32 || value.Kind() == ValueKind::Int64;
    const double rounded = integral ? number : std::nearbyint(number);
    if (&t == &Int32Type()) {
        // Reads the original integer and keeps its low 32 bits, so 4294967297 becomes 1, while a
        // double of that size saturates to 2147483647.
        if (value.Kind() == ValueKind::Int64) return static_cast<std::int32_t>(*value.TryGet<std::int64_t>());
        return Saturate<std::int32_t>(rounded);
    }
    // Bypasses the double, which cannot hold every integer beyond 2^53.
    if (value.Kind() == ValueKind::Int64) return *value.TryGet<std::int64_t>();
    return Saturate<std::int64_t>(rounded);
}

}  // namespace

bool CanConvert(const Value& value, const TypeInfo& target) {
    if (value.IsNone()) return false;
    if (&target == &StringType()) return true;
    return AsNumber(value).has_value() && IsNumberTarget(target);
}

Value Convert(const Value& value, const TypeInfo& target) {
    if (!CanConvert(value, target)) return {};
    if (&target == &StringType()) return CultureText(value);
    return ConvertNumber(value, *AsNumber(value), target);
}

}  // namespace engine::reflect
