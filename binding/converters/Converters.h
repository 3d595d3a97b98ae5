#pragma once
// The converters that come with the framework, each created by its full type name
// ("Tether.DataBinding.Converters.IntToStringConverter"). They hold no state.
#include "binding/databinding/IMultiValueConverter.h"
#include "binding/databinding/IValueConverter.h"
#include "platform/reflect/Object.h"

// Declares a converter: a plain reflected object offering one of the two contracts, whose
// conversions take the values as Values (one, or a sequence).
#define TETHER_CONVERTER(Name, Contract, Values)                                                                       \
    class Name final : public ::engine::Object, public ::Tether::DataBinding::Contract {                               \
        DROPSTEP_OBJECT(Name)                                                                                          \
    public:                                                                                                            \
        DynamicValue ConvertToTarget(Values, TypeDescriptor targetType, const DynamicValue& parameter) const override; \
        DynamicValue ConvertToSource(Values, TypeDescriptor sourceType, const DynamicValue& parameter) const override; \
    }
#define TETHER_VALUE_CONVERTER(Name) TETHER_CONVERTER(Name, IValueConverter, const DynamicValue& value)
#define TETHER_MULTI_VALUE_CONVERTER(Name) \
    TETHER_CONVERTER(Name, IMultiValueConverter, std::span<const DynamicValue> values)

namespace Tether::DataBinding::Converters {

// A 64-bit float shown as its text form, and text read back as a 64-bit float.
TETHER_VALUE_CONVERTER(DoubleToStringConverter);
// Any value shown as its text form (none as the empty text), and text read back as a 32-bit
// float, 0 when it does not parse.
TETHER_VALUE_CONVERTER(FloatToStringConverter);
// A 32-bit integer shown as its text form, and text read back as a 32-bit integer, 0 when it
// does not parse.
TETHER_VALUE_CONVERTER(IntToStringConverter);
// The product of all values, each a 64-bit float, as a 64-bit float. One way only: the reverse
// gives none.
TETHER_MULTI_VALUE_CONVERTER(MultiDoubleToStringConverter);
// Whether a value is present. One way only: the reverse conversion always fails.
TETHER_VALUE_CONVERTER(NullToBoolConverter);
// Whether a value is none. One way only: the reverse conversion always fails.
TETHER_VALUE_CONVERTER(NullToBoolInverserConverter);
// The parameter's text followed by the value's text. One way only: the reverse gives none.
TETHER_VALUE_CONVERTER(PrependStringConverter);
// A rotation as the text forms of x, y, z and w joined with ",", and such a text read back.
TETHER_VALUE_CONVERTER(QuaternionToStringConverter);
// A colour from the first three values as red, green and blue (32-bit floats; none or missing
// counts as 0) with alpha 255. One way only: the reverse gives 0.
TETHER_MULTI_VALUE_CONVERTER(RGBToColorConverter);
// The value placed into the parameter used as a composite format ("Level {0}"); without a
// format the value passes unchanged, both ways.
TETHER_VALUE_CONVERTER(StringFormatConverter);

}  // namespace Tether::DataBinding::Converters
