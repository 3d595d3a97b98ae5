/*
 * Builds and rounds the digit strings that number formatting works on. Floating-point values pass
 * through std::to_chars, and the text it gives is parsed back into digits and a scale; integers
 * are split into digits directly. Significant and Fractional first take the exact expansion and
 * only then round, so a value is rounded once, on its true decimal digits. Both public rounding
 * methods turn their count into a number of digits to keep and share one helper. Zero has no
 * digits and a scale of 0, and the trimming code restores that form when the last digit goes.
 */
#include "platform/culture/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Collects the digits of a to_chars result ("-1.2345e+06", "0.0012", "1234.50").
DecimalDigits FromCharsText(std::string_view text) {
    DecimalDigits out;
    out.negative = !text.empty() && text.front() == '-';
    int integerDigits = 0;
    bool afterPoint = false;
    std::size_t i = out.negative ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        out.digits.push_back(text[i]);
        if (!afterPoint) ++integerDigits;
    }
    // The view has no terminator of its own; atoi stops because Convert's buffer is zero-filled
    // and larger than the text. "1.2345e+06" has one integer digit and exponent 6, so the scale is
    // 7.
    const int exponent = i < text.size() ? std::atoi(text.data() + i + 1) : 0;
    out.scale = integerDigits + exponent;
    std::size_t leadingZeros = 0;
    while (leadingZeros < out.digits.size() && out.digits[leadingZeros] == '0') ++leadingZeros;
    // Each leading zero dropped moves the point one place: "0.0012" collects "00012" with scale 1
    // and ends as "12" with scale -2.
    out.digits.erase(0, leadingZeros);
    out.scale -= static_cast<int>(leadingZeros);
    if (out.digits.empty()) out.scale = 0;
    return out;
}

template <typename Floating, typename... Format>
DecimalDigits Convert(Floating value, std::size_t room, Format... format) {
    std::vector<char> buffer(room);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    DecimalDigits out =
        FromCharsText(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    out.negative = std::signbit(value);
    return out;
}

// Room for the longest fixed or scientific text of a double plus the requested digits.
std::size_t RoomFor(int count) { return 400 + static_cast<std::size_t>(count); }

// How many digits after the decimal point the exact decimal expansion of a finite value
// has: as many as the binary exponent of its lowest set bit is below zero.
int ExactFractionDigits(double value) {
    // Zero has no set bit, so the shifting loop below would never end.
    if (value == 0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    // Scaling by 2^53 makes the whole mantissa an integer. 0.125 becomes 2^52 with exponent -55,
    // which shifts down to 1 with exponent -3: three fraction digits.
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    exponent -= 53;
    while ((bits & 1) == 0) bits >>= 1, ++exponent;
    return std::max(0, -exponent);
}

// Keeps the first `kept` digits (none when `kept` <= 0), rounding half away from zero;
// trailing zeros go.
void RoundToDigits(DecimalDigits& d, int kept) {
    if (static_cast<int>(d.digits.size()) <= kept) return;
    // A negative `kept` means that even the first digit lies below half a unit of the last place,
    // so the result is zero.
    const bool up = kept >= 0 && d.digits[static_cast<std::size_t>(kept)] >= '5';
    d.digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        // Only nines were kept, or nothing: "996" with scale 1 (9.96) cut to two digits becomes
        // "1" with scale 2, which is 10.
        if (d.digits.empty()) {
            d.digits.push_back('1');
            ++d.scale;
        } else {
            ++d.digits.back();
        }
    }
    d.TrimTrailingZeros();
}

}  // namespace

DecimalDigits DecimalDigits::FromInteger(std::int64_t value) {
    DecimalDigits out;
    out.negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude does not fit
    // the signed type.
    std::uint64_t magnitude = out.negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    while (magnitude != 0) {
        out.digits.insert(out.digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    out.scale = static_cast<int>(out.digits.size());
    return out;
}

DecimalDigits DecimalDigits::Shortest(double value) {
    return Convert(value, RoomFor(0), std::chars_format::scientific);
}

// Kept apart from the double overload because 0.1f needs only the digit 1 as a float, but many
// more once widened.
DecimalDigits DecimalDigits::Shortest(float value) { return Convert(value, RoomFor(0), std::chars_format::scientific); }

DecimalDigits DecimalDigits::Exact(double value) {
    const int fractionDigits = ExactFractionDigits(value);
    // With exactly this many fraction digits to_chars has nothing left to round.
    DecimalDigits out = Convert(value, RoomFor(fractionDigits), std::chars_format::fixed, fractionDigits);
    out.TrimTrailingZeros();
    return out;
}

DecimalDigits DecimalDigits::Significant(double value, int count) {
    DecimalDigits out = Exact(value);
    out.RoundToSignificant(count);
    return out;
}

DecimalDigits DecimalDigits::Fractional(double value, int count) {
    DecimalDigits out = Exact(value);
    out.RoundToFraction(count);
    return out;
}

void DecimalDigits::RoundToSignificant(int count) { RoundToDigits(*this, count); }

// The scale counts the digits before the point, so 0.125 (scale 0) to two places keeps two digits
// and gives "13".
void DecimalDigits::RoundToFraction(int count) { RoundToDigits(*this, scale + count); }

void DecimalDigits::TrimTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
}

}  // namespace engine
