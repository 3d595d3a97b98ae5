#pragma once
// A number as decimal digits and a decimal-point position: value = 0.d1d2d3... x 10^scale.
// The common ground of every number format, built from integers exactly and from
// floating-point values by rounding their exact decimal value half away from zero (the
// shortest round-trip form aside, which rounds nothing).
#include <cstdint>
#include <string>

namespace engine {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int scale = 0;

    static DecimalDigits FromInteger(std::int64_t value);
    // The fewest digits that read back to the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);
    // Every digit of the value's exact decimal expansion.
    static DecimalDigits Exact(double value);
    // At most `count` significant digits (count >= 1).
    static DecimalDigits Significant(double value, int count);
    // Rounded to `count` digits after the decimal point.
    static DecimalDigits Fractional(double value, int count);

    // Rounds half away from zero to `count` significant digits.
    void RoundToSignificant(int count);
    // Rounds half away from zero to `count` digits after the decimal point.
    void RoundToFraction(int count);
    void TrimTrailingZeros();
    bool IsZero() const { return digits.empty(); }
    // The digit at `index` (0 is the first significant one); '0' outside the digits.
    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

}  // namespace engine
