#pragma once
// Numbers as text in a culture: the general form, the custom pictures of
// CustomNumberFormat.h ("0.00", "#,##0", "0%"), and the standard numeric format
// specifiers, a letter with an optional precision of 0 to 99 digits:
//   C currency      D integer digits (integers only)   E scientific ("1.234560E+003")
//   F fixed-point   G general (shortest round-trip for floats without a precision)
//   N grouped       P percent (value x 100)             R round-trip (floats only)
//   X hexadecimal of the two's complement (integers only; "x" for lower case)
// Numbers round half away from zero on their exact decimal value (12.5 "N0" gives "13",
// 0.125 "F2" "0.13"); the general form of a float without a precision is its shortest
// round-trip text instead. Digits are always ASCII.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace engine {

// The general form: integers as decimal digits, floats as the shortest text that reads
// back to the same value, switching to "1E+20" notation for very large or small values.
std::string FormatInteger(std::int64_t value, const Culture& culture);
std::string FormatFloat(double value, const Culture& culture);
std::string FormatFloat(float value, const Culture& culture);

// Empty when a specifier of a letter and digits is not a standard one or does not apply
// to the value's kind, or when a custom picture is malformed. An empty specifier is the
// general form; any text that is not a letter and digits is a custom picture.
std::optional<std::string> FormatNumber(std::int32_t value, std::string_view specifier, const Culture& culture);
std::optional<std::string> FormatNumber(std::int64_t value, std::string_view specifier, const Culture& culture);
std::optional<std::string> FormatNumber(double value, std::string_view specifier, const Culture& culture);
std::optional<std::string> FormatNumber(float value, std::string_view specifier, const Culture& culture);

}  // namespace engine
