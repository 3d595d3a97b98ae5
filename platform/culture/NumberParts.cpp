/*
 * Works out where group separators fall and writes exponents, so number layouts agree on both.
 */
#include "platform/culture/NumberParts.h"

namespace engine {

// Works from the right, and the last size repeats. Length 8 with sizes {3, 2} leaves 5, 3, then 1,
// giving cuts {1, 3, 5}, as in 1,23,45,678. A size of zero stops further grouping.
std::vector<std::size_t> GroupCuts(std::size_t length, const std::vector<int>& sizes) {
    std::vector<std::size_t> cuts;
    std::size_t index = 0;
    std::size_t remaining = length;
    int size = sizes.empty() ? 0 : sizes.front();
    // Strictly greater, so three digits in groups of three get no separator in front.
    while (size > 0 && remaining > static_cast<std::size_t>(size)) {
        remaining -= static_cast<std::size_t>(size);
        cuts.insert(cuts.begin(), remaining);
        if (index + 1 < sizes.size()) size = sizes[++index];
    }
    return cuts;
}

void AppendExponent(std::string& out, int exponent, char symbol, ExponentSign sign, int minDigits,
                    const NumberFormatInfo& info) {
    out.push_back(symbol);
    if (exponent < 0)
        out.append(info.negativeSign);
    else if (sign == ExponentSign::Always)
        out.append(info.positiveSign);
    // Widening first lets the lowest int be negated without overflow.
    std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out.append(digits);
}

}  // namespace engine
