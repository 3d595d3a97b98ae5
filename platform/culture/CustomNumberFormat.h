#pragma once
// Custom numeric format strings: a picture of the number's text.
//   0      a digit, or 0 where the number has none
//   #      a digit where the number has one
//   .      the culture's decimal separator (only the first counts)
//   ,      between integer placeholders: the culture's digit grouping; after the last
//          integer placeholder: the number divided by 1000 for each one
//   %      the number times 100, and the culture's percent sign
//   U+2030 the number times 1000, and the culture's per-mille sign
//   E0 E+0 E-0 e0 e+0 e-0   exponent notation with at least as many exponent digits as
//          zeros; "+" signs every exponent, otherwise only negative ones are signed;
//          placeholders after an exponent stand for themselves
//   \c     the character c itself; 'text' and "text" the text itself
//   ;      separates sections: one for every number; or positive and zero, then negative;
//          or positive, negative, zero. A negative section writes no minus sign of its
//          own, an empty section stands for the first one, and a number that rounds to
//          zero is written as zero by the zero section (or by the first one, unsigned).
// Every other character stands for itself. Numbers round half away from zero on their
// exact value; the integer digits a picture has no room for go before its first placeholder.
#include <optional>
#include <string>
#include <string_view>

#include "platform/culture/DecimalDigits.h"
#include "platform/culture/NumberFormatInfo.h"

namespace engine {

// Empty when the picture is malformed (an unclosed quote, a trailing backslash).
std::optional<std::string> FormatCustomNumber(const DecimalDigits& value, std::string_view picture,
                                              const NumberFormatInfo& info);

}  // namespace engine
