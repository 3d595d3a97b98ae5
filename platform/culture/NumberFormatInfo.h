#pragma once
// The symbols and layouts a culture uses to write numbers. Pattern indices follow the
// usual numbering of negative-number, currency and percent layouts:
//   number negative:    0 "(n)"  1 "-n"  2 "- n"  3 "n-"  4 "n -"
//   currency positive:  0 "$n"   1 "n$"  2 "$ n"  3 "n $"
//   currency negative:  0 "($n)" 1 "-$n" 2 "$-n" 3 "$n-" 4 "(n$)" 5 "-n$" 6 "n-$" 7 "n$-"
//                       8 "-n $" 9 "-$ n" 10 "n $-" 11 "$ n-" 12 "$ -n" 13 "n- $" 14 "($ n)"
//                       15 "(n $)" 16 "$- n"
//   percent positive:   0 "n %"  1 "n%"  2 "%n"  3 "% n"
//   percent negative:   0 "-n %" 1 "-n%" 2 "-%n" 3 "%-n" 4 "%n-" 5 "n-%" 6 "n%-" 7 "-% n"
//                       8 "n %-" 9 "% n-" 10 "% -n" 11 "n- %"
// The defaults are those of the invariant culture.
#include <string>
#include <vector>

namespace engine {

struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    // Digits per group from the decimal point leftwards; the last size repeats, a 0 ends grouping.
    std::vector<int> groupSizes{3};
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    int numberDecimalDigits = 2;
    int numberNegativePattern = 1;

    std::string currencySymbol = "\u00A4";
    std::string currencyDecimalSeparator = ".";
    std::string currencyGroupSeparator = ",";
    int currencyDecimalDigits = 2;
    int currencyPositivePattern = 0;
    int currencyNegativePattern = 0;

    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    int percentDecimalDigits = 2;
    int percentPositivePattern = 0;
    int percentNegativePattern = 0;
};

}  // namespace engine
