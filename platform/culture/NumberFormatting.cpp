/*
 * Turns integers and floating-point values into culture text. The public functions all end in
 * FormatIntegral or FormatFloating, which send custom pictures to FormatCustomNumber and parse
 * everything else as a standard specifier. These two settle the digits, rounding included, before
 * Layout picks a notation and places sign and symbol. The body builders therefore never round;
 * they only read digits, and DigitAt supplies zeros wherever the stored digits end. The sign
 * travels beside the digits as a flag, so bodies hold the magnitude alone.
 */
#include "platform/culture/NumberFormatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/culture/CustomNumberFormat.h"
#include "platform/culture/DecimalDigits.h"
#include "platform/culture/NumberParts.h"

namespace engine {
namespace {

// Below this many digits the general form of a float only goes to exponent notation when
// the decimal point lies beyond the digits: 1E+15 but 123456789012345 for doubles.
constexpr int DoubleGeneralDigits = 15;
constexpr int SingleGeneralDigits = 7;
// A letter and two digits reach at most this value; ParseSpecifier turns away longer texts by
// their length, so "N007" is refused although its number is small.
constexpr int MaxPrecision = 99;

struct Specifier {
    char letter = 'G';  // upper case
    bool lowerCase = false;
    // Differs from an explicit 0: "N" takes the culture's decimals, "N0" writes none.
    int precision = -1;  // none given
};

// Maps ASCII letters only, independent of the C locale; other bytes pass through unchanged.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A letter followed by digits only is a standard specifier (or an invalid one); any other
// non-empty text is a custom picture.
bool IsCustomPicture(std::string_view text) {
    if (text.empty()) return false;
    const char letter = Upper(text.front());
    if (letter < 'A' || letter > 'Z') return true;
    // "N2" and "Q5" both count as standard here, and ParseSpecifier then refuses "Q5"; "0.00" and
    // "N2x" are pictures.
    return !std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty text yields the plain general form, so the formatting functions need no special case for
// it.
std::optional<Specifier> ParseSpecifier(std::string_view text) {
    if (text.empty()) return Specifier{};
    const char letter = Upper(text.front());
    if (std::string_view("CDEFGNPRX").find(letter) == std::string_view::npos || text.size() > 3) return std::nullopt;
    Specifier parsed{letter, text.front() != letter, -1};
    if (text.size() == 1) return parsed;
    // Digits are added onto this value, so the "none given" marker of -1 has to go first.
    parsed.precision = 0;
    for (const char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        parsed.precision = parsed.precision * 10 + (c - '0');
    }
    if (parsed.precision > MaxPrecision) return std::nullopt;
    return parsed;
}

// For 'G' and 'R' the result has no effect, as Layout ignores the precision there and goes by its
// general digit count.
int DefaultPrecision(const Specifier& parsed, const NumberFormatInfo& info) {
    if (parsed.precision >= 0) return parsed.precision;
    switch (parsed.letter) {
        case 'C':
            return info.currencyDecimalDigits;
        case 'P':
            return info.percentDecimalDigits;
        case 'E':
            return 6;
        default:
            return info.numberDecimalDigits;
    }
}

// Holds views into a NumberFormatInfo, which must outlive it.
struct Separators {
    std::string_view decimal;
    std::string_view group;  // empty: no grouping
    // Read only when `group` is not empty, so it may be null for ungrouped numbers.
    const std::vector<int>* sizes;
};

// Writes the integer part, cut into groups, and then exactly `precision` decimals. "12345" with
// scale 7 and precision 2 becomes "1234500", then "1,234,500.00" with groups of three.
std::string FixedBody(const DecimalDigits& d, int precision, const Separators& separators) {
    std::string integer;
    for (int i = 0; i < d.scale; ++i) integer.push_back(d.DigitAt(i));
    // Zero and values below 1 have no integer digits but still show one '0'.
    if (integer.empty()) integer.push_back('0');
    std::string out;
    const auto cuts =
        separators.group.empty() ? std::vector<std::size_t>{} : GroupCuts(integer.size(), *separators.sizes);
    std::size_t from = 0;
    // Each slice starts where the last one ended, so the cuts have to come in ascending order from
    // the left.
    for (const std::size_t cut : cuts) {
        out.append(integer, from, cut - from).append(separators.group);
        from = cut;
    }
    out.append(integer, from);
    if (precision > 0) out.append(separators.decimal);
    // Indices below 0 read as '0', which fills the gap after the point: 0.05 is "5" with scale -1,
    // so the decimals are '0' and '5'.
    for (int i = 0; i < precision; ++i) out.push_back(d.DigitAt(d.scale + i));
    return out;
}

std::string ScientificBody(const DecimalDigits& d, int fractionDigits, char symbol, const NumberFormatInfo& info) {
    std::string out(1, d.DigitAt(0));
    if (fractionDigits > 0) out.append(info.decimalSeparator);
    for (int i = 1; i <= fractionDigits; ++i) out.push_back(d.DigitAt(i));
    // One digit stands before the point, so the exponent is one less than the scale: 1234.56 has
    // scale 4 and exponent 3. Zero has scale 0 and would otherwise show an exponent of -1.
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, symbol, ExponentSign::Always, 3, info);
    return out;
}

// Fixed notation while the decimal point lies within `maxDigits` digits and the number
// is not smaller than 0.0001, exponent notation otherwise; no trailing zeros.
std::string GeneralBody(const DecimalDigits& d, int maxDigits, char symbol, const NumberFormatInfo& info) {
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and goes to exponent notation.
    const bool scientific = d.scale > maxDigits || d.scale < -3;
    const int integerDigits = scientific ? 1 : d.scale;
    std::string out;
    for (int i = 0; i < integerDigits; ++i) out.push_back(d.DigitAt(i));
    if (integerDigits <= 0) out.push_back('0');
    const int size = static_cast<int>(d.digits.size());
    if (size > std::max(integerDigits, 0) || integerDigits < 0) {
        out.append(info.decimalSeparator);
        // In fixed notation a negative start writes the zeros after the point: 0.0012 is "12" with
        // scale -2, so two zeros come before the digits.
        for (int i = integerDigits; i < size; ++i) out.push_back(d.DigitAt(i));
    }
    if (scientific) AppendExponent(out, d.scale - 1, symbol, ExponentSign::Always, 2, info);
    return out;
}

// The position in each of these tables is the pattern number documented in NumberFormatInfo.h and
// stored by the culture reader, so entries must not be reordered.
constexpr std::array<std::string_view, 5> NegativeNumberPatterns = {"(#)", "-#", "- #", "#-", "# -"};
constexpr std::array<std::string_view, 4> PositiveCurrencyPatterns = {"$#", "#$", "$ #", "# $"};
constexpr std::array<std::string_view, 17> NegativeCurrencyPatterns = {"($#)", "-$#",  "$-#",   "$#-",   "(#$)", "-#$",
                                                                       "#-$",  "#$-",  "-# $",  "-$ #",  "# $-", "$ #-",
                                                                       "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
constexpr std::array<std::string_view, 4> PositivePercentPatterns = {"# %", "#%", "%#", "% #"};
constexpr std::array<std::string_view, 12> NegativePercentPatterns = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                                                      "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};

// An index outside the table, negative ones included, selects `fallback`, which itself has to be a
// valid position.
template <std::size_t N>
std::string_view PatternAt(const std::array<std::string_view, N>& patterns, int index, std::size_t fallback) {
    return patterns[index >= 0 && static_cast<std::size_t>(index) < N ? static_cast<std::size_t>(index) : fallback];
}

// '#' is the number, '-' the negative sign, '$' and '%' the symbol.
std::string Expand(std::string_view pattern, std::string_view body, std::string_view symbol,
                   const NumberFormatInfo& info) {
    std::string out;
    // Goes over the pattern only once, so a '-' or '$' inside the inserted symbol or sign is
    // copied as it is and not expanded again. "$-#" with body "1.50" and symbol "$" gives
    // "$-1.50".
    for (const char c : pattern) {
        if (c == '#')
            out.append(body);
        else if (c == '-')
            out.append(info.negativeSign);
        else if (c == '$' || c == '%')
            out.append(symbol);
        else
            out.push_back(c);
    }
    return out;
}

// Lays out digits already rounded for the specifier.
std::string Layout(const DecimalDigits& d, bool negative, const Specifier& parsed, int precision, int generalDigits,
                   const NumberFormatInfo& info) {
    // Used by the fixed, scientific and general forms, which simply put it in front; currency,
    // number and percent layouts place the sign through their patterns.
    const std::string sign = negative ? info.negativeSign : "";
    const Separators plain{info.decimalSeparator, "", nullptr};
    const Separators grouped{info.decimalSeparator, info.groupSeparator, &info.groupSizes};
    const char exponentSymbol = parsed.lowerCase ? 'e' : 'E';
    switch (parsed.letter) {
        case 'C': {
            // Currency has its own separators but shares the group sizes of plain numbers.
            const Separators currency{info.currencyDecimalSeparator, info.currencyGroupSeparator, &info.groupSizes};
            const auto pattern = negative ? PatternAt(NegativeCurrencyPatterns, info.currencyNegativePattern, 0)
                                          : PatternAt(PositiveCurrencyPatterns, info.currencyPositivePattern, 0);
            return Expand(pattern, FixedBody(d, precision, currency), info.currencySymbol, info);
        }
        case 'N': {
            const auto pattern = negative ? PatternAt(NegativeNumberPatterns, info.numberNegativePattern, 1) : "#";
            return Expand(pattern, FixedBody(d, precision, grouped), "", info);
        }
        case 'P': {
            const auto pattern = negative ? PatternAt(NegativePercentPatterns, info.percentNegativePattern, 0)
                                          : PatternAt(PositivePercentPatterns, info.percentPositivePattern, 0);
            return Expand(pattern, FixedBody(d, precision, grouped), info.percentSymbol, info);
        }
        case 'F':
            return sign + FixedBody(d, precision, plain);
        case 'E':
            return sign + ScientificBody(d, precision, exponentSymbol, info);
        // Only 'G' and 'R' arrive here, since 'D' and 'X' are answered or refused before Layout is
        // called.
        default:
            return sign + GeneralBody(d, generalDigits, exponentSymbol, info);
    }
}

std::string PadLeft(std::string digits, int width) {
    // The comparison is signed so that a width of -1, no precision given, adds nothing.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::string Hexadecimal(std::uint64_t bits, const Specifier& parsed) {
    const char* alphabet = parsed.lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    // Runs at least once so that zero gives "0". 255 gives "FF", and "X4" pads it to "00FF".
    do {
        out.insert(out.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    return PadLeft(out, parsed.precision);
}

// `twosComplement` holds the same value as bits of its original width and serves only 'X'; the
// other forms work from `value`.
std::optional<std::string> FormatIntegral(std::int64_t value, std::uint64_t twosComplement, std::string_view specifier,
                                          const Culture& culture) {
    if (IsCustomPicture(specifier))
        return FormatCustomNumber(DecimalDigits::FromInteger(value), specifier, culture.NumberFormat());
    const auto parsed = ParseSpecifier(specifier);
    if (!parsed || parsed->letter == 'R') return std::nullopt;
    if (parsed->letter == 'X') return Hexadecimal(twosComplement, *parsed);
    const NumberFormatInfo& info = culture.NumberFormat();
    DecimalDigits d = DecimalDigits::FromInteger(value);
    const bool negative = value < 0;
    // Padding counts digits only and the sign comes on top: -5 with "D3" gives "-005". Zero has no
    // stored digits and needs its "0" spelled out.
    if (parsed->letter == 'D')
        return (negative ? info.negativeSign : "") + PadLeft(d.IsZero() ? "0" : d.digits, parsed->precision);
    const int precision = DefaultPrecision(*parsed, info);
    // An integer's scale equals its digit count, so with this limit the plain general form never
    // turns to exponent notation.
    int generalDigits = static_cast<int>(d.digits.size());
    // Moving the point multiplies by 100 without overflow. Zero must keep scale 0, or its integer
    // part would come out as "00".
    if (parsed->letter == 'P' && !d.IsZero()) d.scale += 2;
    if (parsed->letter == 'E') d.RoundToSignificant(precision + 1);
    // With a precision the limit is that precision: 1250 with "G2" rounds to "13" with scale 4,
    // which exceeds 2 and gives "1.3E+03". "G0" acts like "G".
    if (parsed->letter == 'G' && parsed->precision > 0) {
        d.RoundToSignificant(parsed->precision);
        d.TrimTrailingZeros();
        generalDigits = parsed->precision;
    }
    return Layout(d, negative, *parsed, precision, generalDigits, info);
}

template <typename Floating>
std::optional<std::string> FormatFloating(Floating value, std::string_view specifier, const Culture& culture) {
    const bool custom = IsCustomPicture(specifier);
    const auto parsed = ParseSpecifier(specifier);
    // A picture also goes through ParseSpecifier above, so its empty result counts only when the
    // text is not a picture. The check precedes the NaN and infinity tests, so an invalid
    // specifier fails for these values too.
    if (!custom && (!parsed || parsed->letter == 'D' || parsed->letter == 'X')) return std::nullopt;
    const NumberFormatInfo& info = culture.NumberFormat();
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value)) return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
    // The exact expansion needs a finite value, which the two tests above ensure.
    if (custom) return FormatCustomNumber(DecimalDigits::Exact(static_cast<double>(value)), specifier, info);
    const int precision = DefaultPrecision(*parsed, info);
    const double exact = static_cast<double>(value);
    DecimalDigits d;
    int generalDigits = 0;
    switch (parsed->letter) {
        case 'E':
            // The precision counts decimals, and one more digit stands before the point.
            d = DecimalDigits::Significant(exact, precision + 1);
            break;
        case 'P':
            // Rounds at the place that becomes the last decimal once the value is multiplied by
            // 100: 0.125 with "P0" rounds to 0.13 and then shows 13.
            d = DecimalDigits::Fractional(exact, precision + 2);
            if (!d.IsZero()) d.scale += 2;
            break;
        case 'C':
        case 'F':
        case 'N':
            d = DecimalDigits::Fractional(exact, precision);
            break;
        default:
            if (parsed->letter == 'G' && parsed->precision > 0) {
                d = DecimalDigits::Significant(exact, parsed->precision);
                d.TrimTrailingZeros();
                generalDigits = parsed->precision;
            } else {
                // Chooses the overload of the value's own type, so a float is not given the longer
                // digits of its double equivalent.
                d = DecimalDigits::Shortest(value);
                const int floor = sizeof(Floating) == sizeof(float) ? SingleGeneralDigits : DoubleGeneralDigits;
                // The limit never falls below the type's usual digits: the double 1E+14 has scale
                // 15 and is written out, while 1E+15 has scale 16 and uses an exponent. A value
                // with 16 or 17 shortest digits raises the limit to that number.
                generalDigits = std::max(static_cast<int>(d.digits.size()), floor);
            }
    }
    // The sign comes from the original value, so a negative number that rounds to zero keeps its
    // minus: -0.001 with "F2" gives "-0.00".
    return Layout(d, std::signbit(value), *parsed, precision, generalDigits, info);
}

}  // namespace

// An empty specifier always parses as the general form, so the result can be dereferenced here and
// in both FormatFloat overloads.
std::string FormatInteger(std::int64_t value, const Culture& culture) { return *FormatNumber(value, "", culture); }

std::string FormatFloat(double value, const Culture& culture) { return *FormatNumber(value, "", culture); }

std::string FormatFloat(float value, const Culture& culture) { return *FormatNumber(value, "", culture); }

std::optional<std::string> FormatNumber(std::int32_t value, std::string_view specifier, const Culture& culture) {
    // Going through uint32_t keeps the upper half zero, so -1 with "X" gives eight F digits and
    // not sixteen.
    return FormatIntegral(value, static_cast<std::uint32_t>(value), specifier, culture);
}

std::optional<std::string> FormatNumber(std::int64_t value, std::string_view specifier, const Culture& culture) {
    return FormatIntegral(value, static_cast<std::uint64_t>(value), specifier, culture);
}

std::optional<std::string> FormatNumber(double value, std::string_view specifier, const Culture& culture) {
    return FormatFloating(value, specifier, culture);
}

std::optional<std::string> FormatNumber(float value, std::string_view specifier, const Culture& culture) {
    return FormatFloating(value, specifier, culture);
}

}  // namespace engine
