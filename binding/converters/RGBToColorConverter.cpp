/*
 * Builds a colour out of up to three float channels, starting from 0 so that channels without a
 * value keep it.
 */
#include "binding/converters/Converters.h"

#include "binding/converters/ConverterValues.h"
#include "platform/reflect/Registration.h"

namespace Tether::DataBinding::Converters {

namespace {
// None is accepted, but a value of another kind, even a 64-bit float, raises an invalid-cast
// error.
float Channel(const DynamicValue& value) {
    return value.IsNone() ? 0.0f : Unbox<float>(value, engine::reflect::FloatType());
}
}  // namespace

DROPSTEP_REFLECT_CLASS(RGBToColorConverter, "Tether.DataBinding.Converters.RGBToColorConverter", engine::Object) {}

DynamicValue RGBToColorConverter::ConvertToTarget(std::span<const DynamicValue> values, TypeDescriptor,
                                                  const DynamicValue&) const {
    // Alpha is 255, not 1; the channels are used unscaled.
    engine::Color color{0.0f, 0.0f, 0.0f, 255.0f};
    float* const channels[] = {&color.r, &color.g, &color.b};
    // Stops at whichever ends first: a single 0.5 gives (0.5, 0, 0, 255), and a fourth value is
    // ignored rather than taken as alpha.
    for (std::size_t i = 0; i < values.size() && i < std::size(channels); ++i) *channels[i] = Channel(values[i]);
    return color;
}

DynamicValue RGBToColorConverter::ConvertToSource(std::span<const DynamicValue>, TypeDescriptor,
                                                  const DynamicValue&) const {
    return 0.0f;
}

}  // namespace Tether::DataBinding::Converters
