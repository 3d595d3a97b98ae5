// Gives the reflection registry the text form of dynamic values in the current culture,
// installed when this library loads: numbers in the culture's general form, every other
// value as reflection writes it.
#include "platform/culture/CurrentCulture.h"
#include "platform/culture/NumberFormatting.h"
#include "platform/reflect/TextForm.h"

namespace engine {
namespace {

std::string CultureTextOf(const reflect::Value& value) {
    const auto culture = CurrentCulture::Get();
    if (const auto* i = value.TryGet<std::int32_t>()) return FormatInteger(*i, *culture);
    if (const auto* l = value.TryGet<std::int64_t>()) return FormatInteger(*l, *culture);
    if (const auto* f = value.TryGet<float>()) return FormatFloat(*f, *culture);
    if (const auto* d = value.TryGet<double>()) return FormatFloat(*d, *culture);
    return value.ToString();
}

[[maybe_unused]] const bool installed = (reflect::SetCultureTextFormatter(&CultureTextOf), true);

}  // namespace
}  // namespace engine
