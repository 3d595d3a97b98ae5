#pragma once
// Date-times as text in a culture's general form: its short date followed by its long
// time, to the second ("23.12.2024 08:15:03", "12/23/2024 8:15:03 AM").
#include <optional>
#include <string>
#include <string_view>

#include "platform/culture/Culture.h"
#include "platform/time/DateTime.h"

namespace engine {

// The value's own date and time of day, whatever its kind; fractions of a second are dropped.
std::string FormatDateTime(const DateTime& value, const Culture& culture);
// Reads the general form back as an unspecified date-time; empty when the text (ignoring
// surrounding white space) is not a date and time of that form.
std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture);

}  // namespace engine
