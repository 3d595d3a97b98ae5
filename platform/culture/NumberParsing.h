#pragma once
// Numbers read from text in a culture. Integers: surrounding white space, a leading sign
// and decimal digits. Floating point also takes the culture's decimal separator, group
// separators in the integer part, an exponent ("1.5e-3") and the culture's NaN and
// infinity symbols. Empty when the text is not such a number or the integer does not fit;
// a float too large for its type reads as infinity.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/culture/Culture.h"

namespace engine {

std::optional<std::int32_t> ParseInt32(std::string_view text, const Culture& culture);
std::optional<std::int64_t> ParseInt64(std::string_view text, const Culture& culture);
std::optional<double> ParseDouble(std::string_view text, const Culture& culture);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture);

}  // namespace engine
