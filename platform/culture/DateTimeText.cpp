#include "platform/culture/DateTimeText.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "platform/culture/IcuCulture.h"

namespace engine {
namespace {

// A formatter for the culture's general pattern on a proleptic Gregorian calendar in UTC,
// so the fields written are the value's own, with no zone shift and no Julian dates.
std::unique_ptr<icu::SimpleDateFormat> GeneralFormatter(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const auto pattern = icu::UnicodeString::fromUTF8(culture.ShortDatePattern() + " " + culture.LongTimePattern());
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, culture.Icu().locale, status);
    auto calendar =
        std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), culture.Icu().locale, status);
    if (U_FAILURE(status)) return nullptr;
    calendar->setGregorianChange(U_DATE_MIN, status);
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

// Whole seconds only: the general form stops at the second.
UDate ToIcuDate(std::int64_t ticks) {
    const std::int64_t wholeSeconds = ticks - ticks % TimeSpan::TicksPerSecond;
    return static_cast<UDate>((wholeSeconds - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond);
}

std::optional<DateTime> FromIcuDate(UDate date) {
    constexpr double minSeconds = -static_cast<double>(DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond);
    constexpr double maxSeconds =
        static_cast<double>((DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    const double seconds = std::round(date / 1000.0);
    if (!(seconds >= minSeconds && seconds <= maxSeconds)) return std::nullopt;
    return DateTime(static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond + DateTime::UnixEpochTicks);
}

std::string_view Trimmed(std::string_view text) {
    const auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FormatDateTime(const DateTime& value, const Culture& culture) {
    const auto format = GeneralFormatter(culture);
    std::string out;
    if (!format) return out;
    icu::UnicodeString text;
    format->format(ToIcuDate(value.Ticks()), text);
    text.toUTF8String(out);
    return out;
}

std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture) {
    const auto format = GeneralFormatter(culture);
    if (!format) return std::nullopt;
    text = Trimmed(text);
    const auto input =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    icu::ParsePosition position(0);
    const UDate date = format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
    return FromIcuDate(date);
}

}  // namespace engine
