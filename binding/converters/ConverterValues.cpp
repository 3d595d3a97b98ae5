/*
 * Bridges the converters to the platform's text and number routines. Each parse looks up the
 * current culture anew, so nothing is kept between calls, and an empty optional leaves the caller
 * to decide what unreadable text means.
 */
#include "binding/converters/ConverterValues.h"

#include "platform/culture/CurrentCulture.h"
#include "platform/culture/NumberParsing.h"
#include "platform/reflect/TextForm.h"

namespace Tether::DataBinding::Converters {

std::string TextForm(const DynamicValue& value) { return engine::reflect::CultureText(value); }

std::optional<double> ParseDouble(std::string_view text) {
    return engine::ParseDouble(text, *engine::CurrentCulture::Get());
}

std::optional<float> ParseFloat(std::string_view text) {
    return engine::ParseFloat(text, *engine::CurrentCulture::Get());
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return engine::ParseInt32(text, *engine::CurrentCulture::Get());
}

// None is tested first, since it may carry no type to ask for a name.
void ThrowInvalidCast(const DynamicValue& value, const engine::reflect::TypeInfo& expected) {
    const std::string given = value.IsNone() ? std::string("none") : "'" + value.Type()->FullName() + "'";
    throw engine::InvalidCastError("Unable to cast " + given + " to '" + expected.FullName() + "'.");
}

}  // namespace Tether::DataBinding::Converters
