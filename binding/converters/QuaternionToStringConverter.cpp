/*
 * Writes a quaternion as one text and rebuilds it by cutting that text at the separators. Both
 * directions keep the order x, y, z, w, and none stays none.
 */
#include "binding/converters/Converters.h"

#include <array>

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

namespace {

constexpr char kSeparator = ',';

// Turns an unreadable component into a format error, so no partly read rotation is returned.
float ParseComponent(std::string_view text) {
    const auto number = ParseFloat(text);
    if (!number) throw engine::FormatError("Input string was not in a correct format.");
    return *number;
}

}  // namespace

DROPSTEP_REFLECT_CLASS(QuaternionToStringConverter, "Tether.DataBinding.Converters.QuaternionToStringConverter",
                       engine::Object) {}

DynamicValue QuaternionToStringConverter::ConvertToTarget(const DynamicValue& value, TypeDescriptor,
                                                          const DynamicValue&) const {
    if (value.IsNone()) return {};
    const auto q = Unbox<engine::Quaternion>(value, engine::reflect::QuaternionType());
    std::string text;
    for (const float component : {q.x, q.y, q.z, q.w}) {
        if (!text.empty()) text += kSeparator;
        text += TextForm(component);
    }
    return text;
}

DynamicValue QuaternionToStringConverter::ConvertToSource(const DynamicValue& value, TypeDescriptor,
                                                          const DynamicValue&) const {
    if (value.IsNone()) return {};
    const std::string text = TextForm(value);
    std::array<float, 4> components{};
    std::size_t start = 0;
    for (float& component : components) {
        // Start passes the end once the last piece is used up: for "1,2,3" it goes 0, 2, 4, 6
        // against a size of 5, so the fourth component raises the error.
        if (start > text.size()) throw engine::ArgumentOutOfRangeError("Index was outside the bounds of the array.");
        // Without a further separator find gives npos, and the minimum takes the rest of the text.
        // Pieces after the fourth are not read.
        const std::size_t end = std::min(text.find(kSeparator, start), text.size());
        component = ParseComponent(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return engine::Quaternion{components[0], components[1], components[2], components[3]};
}

}  // namespace Tether::DataBinding::Converters
