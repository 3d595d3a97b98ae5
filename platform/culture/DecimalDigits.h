#pragma once
// A number as decimal digits and a decimal-point position: value = 0.d1d2d3... x 10^scale.
// The common ground of every number format, built from integers exactly and from
// floating-point values with correct rounding (ties to even, on the exact binary value).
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
    // Exactly `count` significant digits (count >= 1).
    static DecimalDigits Significant(double value, int count);
    // Rounded to `count` digits after the decimal point.
    static DecimalDigits Fractional(double value, int count);

    // Rounds half away from zero to `count` significant digits (exact digits of integers).
    void RoundToSignificant(int count);
    void TrimTrailingZeros();
    bool IsZero() const { return digits.empty(); }
};

}  // namespace engine
