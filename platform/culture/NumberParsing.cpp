/*
 * Turns culture-formatted text into integers and floating-point numbers, giving an empty optional
 * instead of throwing when the text does not fit. Both routes trim ASCII white space first and
 * share the sign handling. Integers are then accumulated digit by digit against a limit.
 * Floating-point text is first compared with the NaN and infinity symbols, then rewritten in one
 * invariant form that std::from_chars can read. The consuming helpers take a view by reference and
 * shorten it as they match, so the order of calls decides what each one sees.
 */
#include "platform/culture/NumberParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// No-break spaces take several bytes in UTF-8 and are not trimmed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool Consume(std::string_view& text, std::string_view token) {
    // An empty token would match everywhere without moving the view. Refusing it keeps a culture
    // with an empty negative sign from making every number negative.
    if (token.empty() || text.substr(0, token.size()) != token) return false;
    text.remove_prefix(token.size());
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A leading sign in the culture's form or in ASCII. True when it is negative.
bool ConsumeSign(std::string_view& text, const NumberFormatInfo& info) {
    // The culture's sign is tried before the ASCII one, and the first match ends the search, so at
    // most one sign is taken. A second one, as in "--5", stays in the text and fails the digit
    // checks later.
    if (Consume(text, info.negativeSign) || Consume(text, "-")) return true;
    if (!Consume(text, info.positiveSign)) Consume(text, "+");
    return false;
}

// Bytes outside A to Z pass through unchanged, so accented or non-Latin letters in a culture's
// symbols have to match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool IsSpaceGroupSeparator(std::string_view separator) {
    return separator == "\u00A0" || separator == "\u202F" || separator == " ";
}

// Cultures that group with a (narrow) no-break space also accept a plain space, and
// the other way round, since people type the one their keyboard has.
bool ConsumeGroupSeparator(std::string_view& text, std::string_view separator) {
    if (Consume(text, separator)) return true;
    return IsSpaceGroupSeparator(separator) &&
           (Consume(text, " ") || Consume(text, "\u00A0") || Consume(text, "\u202F"));
}

// The caller's range must include zero and have a max of at least 9, or the unsigned subtraction
// in the overflow test would wrap. Group separators and decimal points are rejected here, even
// "1,000".
std::optional<std::int64_t> ParseInteger(std::string_view text, const Culture& culture, std::int64_t min,
                                         std::int64_t max) {
    text = Trimmed(text);
    const bool negative = ConsumeSign(text, culture.NumberFormat());
    // Catches blank input as well as a lone sign.
    if (text.empty()) return std::nullopt;
    // The largest magnitude allowed. Negating in unsigned arithmetic also works for the lowest
    // 64-bit value, whose magnitude has no signed counterpart. For the 32-bit range the limit is
    // 2147483648 when negative and 2147483647 otherwise.
    const std::uint64_t limit = negative ? ~static_cast<std::uint64_t>(min) + 1 : static_cast<std::uint64_t>(max);
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so the magnitude never passes the limit. With limit 2147483647
        // and magnitude 214748364, digit 7 gives (2147483640) / 10 = 214748364 and is accepted,
        // while digit 8 gives 214748363 and is refused.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The unsigned negation gives the two's complement bits, so a magnitude of 2^63 becomes the
    // lowest 64-bit value without signed overflow.
    return negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
}

// The NaN and infinity symbols of the culture, and the invariant ones, any letter case.
std::optional<double> SpecialValue(std::string_view text, const NumberFormatInfo& info) {
    if (EqualsIgnoringCase(text, info.nanSymbol) || EqualsIgnoringCase(text, "NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    // The negative symbol is compared as a whole because a culture's form need not be its sign
    // followed by the positive symbol.
    if (EqualsIgnoringCase(text, info.negativeInfinitySymbol) || EqualsIgnoringCase(text, "-Infinity"))
        return -std::numeric_limits<double>::infinity();
    // The sign is taken from a copy, which leaves the comparison text whole.
    std::string_view unsigned_ = text;
    const bool negative = ConsumeSign(unsigned_, info);
    if (EqualsIgnoringCase(unsigned_, info.positiveInfinitySymbol) || EqualsIgnoringCase(unsigned_, "Infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Rewrites a culture's floating-point text as "-123.45e6". Empty when it is not one.
std::optional<std::string> InvariantFloatingText(std::string_view text, const NumberFormatInfo& info) {
    std::string out;
    if (ConsumeSign(text, info)) out.push_back('-');
    bool digits = false;
    bool point = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            out.push_back(text.front());
            text.remove_prefix(1);
            digits = true;
        } else if (!point && Consume(text, info.decimalSeparator)) {
            out.push_back('.');
            point = true;
        } else if (point || !digits || !ConsumeGroupSeparator(text, info.groupSeparator)) {
            break;  // group separators only count between digits of the integer part
        }
    }
    // At least one digit is required before any exponent, on either side of the point, so ".5" and
    // "5." pass but "." does not.
    if (!digits) return std::nullopt;
    if (!text.empty() && LowerAscii(text.front()) == 'e') {
        text.remove_prefix(1);
        out.push_back('e');
        if (ConsumeSign(text, info)) out.push_back('-');
        // An exponent mark needs digits after it: "1e" and "1e-" are refused.
        if (text.empty()) return std::nullopt;
        for (const char c : text) {
            if (!IsDigit(c)) return std::nullopt;
            out.push_back(c);
        }
        text = {};
    }
    if (!text.empty()) return std::nullopt;
    return out;
}

// Whether a number that does not fit its type is too large (rather than too small): the
// decimal exponent of its leading digit is positive.
bool Overflowed(std::string_view invariant) {
    // Without an exponent, find returns npos and the minimum turns it into the full length. The
    // same is done for a missing point below.
    const std::size_t e = std::min(invariant.find('e'), invariant.size());
    const std::string_view mantissa = invariant.substr(0, e);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    // Needs a non-zero digit in the mantissa, which holds for its one caller because zero is never
    // out of range.
    const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
    // Counts how many places the leading digit stands from the units. "-123.45" has point 4 and
    // first 1, giving 2; "0.001" has point 1 and first 4, giving -3.
    long long order = first < point ? point - first - 1 : point - first;
    if (e < invariant.size()) {
        std::string_view exponent = invariant.substr(e + 1);
        const bool negative = Consume(exponent, "-");
        long long value = 0;
        // The cap keeps an exponent with very many digits from overflowing the sum.
        for (const char c : exponent) value = std::min(value * 10 + (c - '0'), 1'000'000LL);
        order += negative ? -value : value;
    }
    return order > 0;
}

template <typename Floating> std::optional<Floating> ParseFloating(std::string_view text, const Culture& culture) {
    text = Trimmed(text);
    const NumberFormatInfo& info = culture.NumberFormat();
    // Comes before the rewrite, which accepts no letters except the exponent mark. NaN and
    // infinity survive the cast to float.
    if (const auto special = SpecialValue(text, info)) return static_cast<Floating>(*special);
    const auto invariant = InvariantFloatingText(text, info);
    if (!invariant) return std::nullopt;
    Floating value{};
    const char* begin = invariant->data();
    const char* end = begin + invariant->size();
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // std::from_chars reports too large and too small with the same error and leaves the value
    // untouched, so the text decides between them: "1e400" as a double gives infinity and "1e-400"
    // gives zero.
    if (error == std::errc::result_out_of_range) {
        const Floating magnitude = Overflowed(*invariant) ? std::numeric_limits<Floating>::infinity() : Floating{};
        // Negating keeps the sign even for zero, so "-1e-400" reads as -0.0.
        return invariant->front() == '-' ? -magnitude : magnitude;
    }
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text, const Culture& culture) {
    const auto value =
        ParseInteger(text, culture, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    // The range was already enforced during parsing, so narrowing loses nothing.
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, const Culture& culture) {
    return ParseInteger(text, culture, std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max());
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseFloating<double>(text, culture);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseFloating<float>(text, culture);
}

}  // namespace engine
