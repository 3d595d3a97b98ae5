/*
 * Converts primitive and enum values between JSON and reflect::Value, and words what was expected
 * for the errors of its callers. Reading handles enums first and finds the reader for other types
 * in a table; a mismatch gives an empty optional, not an exception. Single floats and the parts of
 * math values both pass through NumberOf and FloatNear, so they share one rule for range and
 * non-finite values. Writing switches on the value's kind and produces forms that the readers
 * accept.
 */
#include "platform/serialize/Scalars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "platform/reflect/ValueTraits.h"

namespace engine::serialize {

namespace {

// Whole numbers below this magnitude are written as JSON integers.
constexpr double kLargestWholeNumber = 1e15;

// JSON numbers cannot express NaN or the infinities, so these three exact strings stand for them,
// as NonFinite writes them. Any other string is refused, even one like "1.5".
std::optional<double> NumberOf(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// A whole number from `lowest` to `highest`; none for any other JSON.
std::optional<std::int64_t> WholeNumberIn(const Json& json, std::int64_t lowest, std::int64_t highest) {
    // Tested before is_number_integer, which is true for unsigned numbers too: fetched as int64,
    // 18446744073709551615 would turn into -1.
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        // A negative highest is caught before the cast, which would turn it into a huge unsigned
        // bound.
        if (highest < 0 || v > static_cast<std::uint64_t>(highest)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (v < lowest || v > highest) return std::nullopt;
        return v;
    }
    if (json.is_number_float()) {
        // 3.0 is a whole number too; 3.5 is not. The bounds are compared as doubles before
        // converting, and 2^63 (which int64's highest rounds up to) is already out of range.
        const double v = json.get<double>();
        constexpr double kBeyondInt64 = 9223372036854775808.0;
        // NaN fails the first comparison, as it equals nothing, and infinity fails the last, so
        // the conversion below sees only values that int64 can hold.
        if (v != std::trunc(v) || v < static_cast<double>(lowest) || v >= kBeyondInt64) return std::nullopt;
        const auto whole = static_cast<std::int64_t>(v);
        // Compared again as integers, because the test above knows only the int64 limit: for
        // int32, 2147483648.0 gets this far and is refused here.
        if (whole > highest) return std::nullopt;
        return whole;
    }
    return std::nullopt;
}

// The bounds passed are those of Int, so the narrowing cast cannot change the number. Int must
// itself fit in int64, or its highest value would not survive as an argument.
template <class Int> std::optional<Int> WholeNumberOf(const Json& json) {
    const auto number = WholeNumberIn(json, std::numeric_limits<Int>::lowest(), std::numeric_limits<Int>::max());
    if (!number) return std::nullopt;
    return static_cast<Int>(*number);
}

// The float nearest to `v`, or none when `v` is finite but beyond the float range or too
// small to be told from zero: such a number would silently read as infinity or zero.
std::optional<float> FloatNear(double v) {
    // NaN and the infinities are deliberate values here, not overflow, and pass through unchanged.
    if (!std::isfinite(v)) return static_cast<float>(v);
    constexpr double kHighest = std::numeric_limits<float>::max();
    // Numbers up to half a unit above the highest float round down to it.
    constexpr double kBeyondFloat = 0x1.ffffffp+127;
    const double magnitude = std::abs(v);
    // The limit itself is refused: it lies halfway between the highest float and 2^128, and a tie
    // there rounds up to infinity.
    if (magnitude >= kBeyondFloat) return std::nullopt;
    // Rounded by hand, since C++ leaves the cast of a double above the highest float undefined.
    // 3.4028235e+38, the short form of that float, is slightly above it as a double and lands
    // here.
    if (magnitude > kHighest) return static_cast<float>(std::copysign(kHighest, v));
    const auto near = static_cast<float>(v);
    // 1e-50 would become 0 and is refused, while 1e-45 rounds to the smallest float and passes; a
    // true 0 is kept.
    if (near == 0 && v != 0) return std::nullopt;
    return near;
}

// All or nothing: the array must have exactly N parts, and one part that is no number or is beyond
// the float range refuses the whole value.
template <std::size_t N> std::optional<std::array<float, N>> FloatsOf(const Json& json) {
    if (!json.is_array() || json.size() != N) return std::nullopt;
    std::array<float, N> parts{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto number = NumberOf(json[i]);
        const auto part = number ? FloatNear(*number) : std::nullopt;
        if (!part) return std::nullopt;
        parts[i] = *part;
    }
    return parts;
}

// A math value (a vector, quaternion, colour or rect) made of its N float parts.
template <class T, std::size_t N> std::optional<reflect::Value> MathFromJson(const Json& json) {
    const auto parts = FloatsOf<N>(json);
    if (!parts) return std::nullopt;
    // The parts fill T in array order, so T must take them in the order ScalarToJson writes them:
    // [1, 2, 3] becomes Vector3{1, 2, 3}.
    return reflect::Value(std::apply([](auto... part) { return T{part...}; }, *parts));
}

// A string must be a known member name, but a number need only lie within the enum's range. That
// lets a value without a name, which EnumJson writes as a number, be read back.
std::optional<reflect::Value> EnumFromJson(const Json& json, const reflect::TypeInfo& type) {
    if (json.is_string()) {
        const reflect::EnumMember* member = type.FindEnumMember(json.get_ref<const std::string&>());
        if (!member) return std::nullopt;
        return reflect::Value(reflect::EnumValue{&type, member->value});
    }
    const auto number = WholeNumberIn(json, type.EnumLowest(), type.EnumHighest());
    if (!number) return std::nullopt;
    return reflect::Value(reflect::EnumValue{&type, *number});
}

std::optional<reflect::Value> TextFromJson(const Json& json) {
    // Null counts as empty text here, whereas the other readers refuse it.
    if (json.is_null()) return reflect::Value(std::string());
    if (!json.is_string()) return std::nullopt;
    return reflect::Value(json.get<std::string>());
}

std::optional<reflect::Value> CharFromJson(const Json& json) {
    // The size is in bytes, so a character that takes two in UTF-8, such as é, is refused.
    if (!json.is_string() || json.get_ref<const std::string&>().size() != 1) return std::nullopt;
    return reflect::Value(json.get_ref<const std::string&>()[0]);
}

template <class Int> std::optional<reflect::Value> IntegerFromJson(const Json& json) {
    const auto number = WholeNumberOf<Int>(json);
    if (!number) return std::nullopt;
    return reflect::Value(*number);
}

std::optional<reflect::Value> FloatFromJson(const Json& json) {
    const auto number = NumberOf(json);
    const auto near = number ? FloatNear(*number) : std::nullopt;
    if (!near) return std::nullopt;
    return reflect::Value(*near);
}

std::optional<reflect::Value> DoubleFromJson(const Json& json) {
    const auto number = NumberOf(json);
    if (!number) return std::nullopt;
    return reflect::Value(*number);
}

std::optional<reflect::Value> BoolFromJson(const Json& json) {
    return json.is_boolean() ? std::optional(reflect::Value(json.get<bool>())) : std::nullopt;
}

// How a value of each primitive type is read, found by the type's address: a file holds
// thousands of values, and asking each type function in turn cost more than reading them.
struct ScalarReader {
    const reflect::TypeInfo* type;
    std::optional<reflect::Value> (*read)(const Json& json);
};

// Built on the first call and kept for the rest of the run. A new primitive type needs a row here,
// its wording in ScalarExpectation and its kind in ScalarToJson; without the row its values are
// refused as mismatches.
const std::array<ScalarReader, 13>& ScalarReaders() {
    static const std::array<ScalarReader, 13> readers = {
        ScalarReader{&reflect::BoolType(), &BoolFromJson},
        {&reflect::Int32Type(), &IntegerFromJson<std::int32_t>},
        {&reflect::Int64Type(), &IntegerFromJson<std::int64_t>},
        {&reflect::FloatType(), &FloatFromJson},
        {&reflect::DoubleType(), &DoubleFromJson},
        {&reflect::CharType(), &CharFromJson},
        {&reflect::StringType(), &TextFromJson},
        {&reflect::Vector2Type(), &MathFromJson<Vector2, 2>},
        {&reflect::Vector3Type(), &MathFromJson<Vector3, 3>},
        {&reflect::Vector4Type(), &MathFromJson<Vector4, 4>},
        {&reflect::QuaternionType(), &MathFromJson<Quaternion, 4>},
        {&reflect::ColorType(), &MathFromJson<Color, 4>},
        {&reflect::RectType(), &MathFromJson<Rect, 4>},
    };
    return readers;
}

template <class Int> std::string WholeNumberRange() {
    return "a whole number from " + std::to_string(std::numeric_limits<Int>::lowest()) + " to " +
           std::to_string(std::numeric_limits<Int>::max());
}

// States the limits that FloatNear applies; the two must change together.
constexpr std::string_view kFloatRange = "a number that is 0 or of a magnitude from 1.4e-45 to 3.4028235e+38";

Json NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

Json DoubleJson(double v) {
    if (!std::isfinite(v)) return NonFinite(v);
    // 3.0 is written as 3, which NumberOf reads back as the same double. Below the limit a double
    // holds whole numbers exactly and the cast stays well inside int64; from 1e15 on the value is
    // written as a floating number.
    if (v == std::trunc(v) && std::abs(v) < kLargestWholeNumber) return static_cast<std::int64_t>(v);
    return v;
}

// A float written through its shortest decimal form, so 0.1f reads "0.1" and not the digits
// of the nearest double.
Json FloatJson(float v) {
    if (!std::isfinite(v)) return NonFinite(v);
    if (v == std::trunc(v) && std::abs(v) < kLargestWholeNumber) return static_cast<std::int64_t>(v);
    char buffer[32];
    // to_chars writes no terminator, so one byte of the buffer is held back for the one strtod
    // needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, v);
    *result.ptr = '\0';
    // Widening 0.1f directly would give 0.10000000149011612; reading back its text "0.1" gives the
    // double that prints as 0.1.
    return std::strtod(buffer, nullptr);
}

Json Floats(std::initializer_list<float> parts) {
    Json array = Json::array();
    for (const float p : parts) array.push_back(FloatJson(p));
    return array;
}

Json EnumJson(const reflect::EnumValue& v) {
    // A value without a type or without a matching member falls back to its number, so nothing is
    // lost.
    if (const reflect::EnumMember* member = v.type ? v.type->FindEnumMember(v.value) : nullptr) return member->name;
    return v.value;
}

}  // namespace

std::optional<reflect::Value> ScalarFromJson(const Json& json, const reflect::TypeInfo& type) {
    // Enums come first because each has a TypeInfo of its own and so cannot have a row in the
    // table.
    if (type.Kind() == reflect::TypeKind::Enum) return EnumFromJson(json, type);
    for (const ScalarReader& reader : ScalarReaders())
        if (reader.type == &type) return reader.read(json);
    // A type without a reader looks the same to the caller as a value of the wrong kind.
    return std::nullopt;
}

// Finds the first part that is a number but does not fit a float, so an error can point at it: for
// a Vector3, [1, 1e39, 2] gives 1. Parts that are no numbers are passed over, and a single float
// gives nothing, having no parts.
std::optional<std::size_t> PartBeyondFloats(const Json& json, const reflect::TypeInfo& type) {
    const bool floats = &type == &reflect::Vector2Type() || &type == &reflect::Vector3Type() ||
                        &type == &reflect::Vector4Type() || &type == &reflect::QuaternionType() ||
                        &type == &reflect::ColorType() || &type == &reflect::RectType();
    if (!floats || !json.is_array()) return std::nullopt;
    for (std::size_t i = 0; i < json.size(); ++i)
        if (const auto number = NumberOf(json[i]); number && !FloatNear(*number)) return i;
    return std::nullopt;
}

std::string ScalarExpectation(const reflect::TypeInfo& type) {
    if (type.Kind() == reflect::TypeKind::Enum) {
        std::string names;
        for (const auto& m : type.EnumMembers()) names += (names.empty() ? "" : ", ") + m.name;
        return "a member name of " + type.FullName() + " (" + names + ") or its number, from " +
               std::to_string(type.EnumLowest()) + " to " + std::to_string(type.EnumHighest());
    }
    // The types below are told apart by address, as in ScalarReaders.
    const std::string suffix = " (" + type.FullName() + ")";
    if (&type == &reflect::BoolType()) return "true or false" + suffix;
    if (&type == &reflect::Int32Type()) return WholeNumberRange<std::int32_t>() + suffix;
    if (&type == &reflect::Int64Type()) return WholeNumberRange<std::int64_t>() + suffix;
    if (&type == &reflect::FloatType()) return std::string(kFloatRange) + suffix;
    if (&type == &reflect::DoubleType()) return "a number" + suffix;
    if (&type == &reflect::CharType()) return "a one-character string" + suffix;
    if (&type == &reflect::StringType()) return "a string" + suffix;
    if (&type == &reflect::Vector2Type()) return "an array of numbers [x, y]" + suffix;
    if (&type == &reflect::Vector3Type()) return "an array of numbers [x, y, z]" + suffix;
    if (&type == &reflect::ColorType()) return "an array of numbers [r, g, b, a]" + suffix;
    if (&type == &reflect::RectType()) return "an array of numbers [x, y, width, height]" + suffix;
    // Vector4 and Quaternion share this wording. Any other type not named above would get it too,
    // so the function is meant for types that ScalarReaders lists.
    return "an array of numbers [x, y, z, w]" + suffix;
}

std::optional<std::int64_t> IdFromJson(const Json& json) {
    // Ids must be written as integers: WholeNumberOf alone would also take 3.0 as 3. It still has
    // work to do here, refusing unsigned numbers above the int64 range.
    if (!json.is_number_integer()) return std::nullopt;
    return WholeNumberOf<std::int64_t>(json);
}

std::string IdRange() { return WholeNumberRange<std::int64_t>(); }

// Each case dereferences TryGet unchecked, relying on Kind() having just named the type held. The
// parts of math values are listed in the order MathFromJson fills them.
Json ScalarToJson(const reflect::Value& value) {
    switch (value.Kind()) {
        case reflect::ValueKind::Bool:
            return *value.TryGet<bool>();
        case reflect::ValueKind::Int32:
            return *value.TryGet<std::int32_t>();
        case reflect::ValueKind::Int64:
            return *value.TryGet<std::int64_t>();
        case reflect::ValueKind::Float:
            return FloatJson(*value.TryGet<float>());
        case reflect::ValueKind::Double:
            return DoubleJson(*value.TryGet<double>());
        case reflect::ValueKind::Char:
            // Wrapped in a string of length one, the form CharFromJson requires; a bare char would
            // be written as a number.
            return std::string(1, *value.TryGet<char>());
        case reflect::ValueKind::String:
            return *value.AsString();
        case reflect::ValueKind::Vector2: {
            const auto v = *value.TryGet<Vector2>();
            return Floats({v.x, v.y});
        }
        case reflect::ValueKind::Vector3: {
            const auto v = *value.TryGet<Vector3>();
            return Floats({v.x, v.y, v.z});
        }
        case reflect::ValueKind::Vector4: {
            const auto v = *value.TryGet<Vector4>();
            return Floats({v.x, v.y, v.z, v.w});
        }
        case reflect::ValueKind::Quaternion: {
            const auto v = *value.TryGet<Quaternion>();
            return Floats({v.x, v.y, v.z, v.w});
        }
        case reflect::ValueKind::Color: {
            const auto v = *value.TryGet<Color>();
            return Floats({v.r, v.g, v.b, v.a});
        }
        case reflect::ValueKind::Rect: {
            const auto v = *value.TryGet<Rect>();
            return Floats({v.x, v.y, v.width, v.height});
        }
        case reflect::ValueKind::Enum:
            return EnumJson(*value.TryGet<reflect::EnumValue>());
        // Kinds without a scalar form become null.
        default:
            return nullptr;
    }
}

}  // namespace engine::serialize
