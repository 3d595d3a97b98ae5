#pragma once
// Pieces every number layout shares: where group separators go among integer digits, and
// how an exponent is written.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/culture/NumberFormatInfo.h"

namespace engine {

// Positions (counted from the left of `length` integer digits) before which a group
// separator goes, for the culture's group sizes.
std::vector<std::size_t> GroupCuts(std::size_t length, const std::vector<int>& sizes);

enum class ExponentSign { Always, NegativeOnly };

// Appends `symbol`, the exponent's sign and at least `minDigits` digits.
void AppendExponent(std::string& out, int exponent, char symbol, ExponentSign sign, int minDigits,
                    const NumberFormatInfo& info);

}  // namespace engine
