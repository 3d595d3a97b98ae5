/*
 * Checks the text of numbers in a culture, both in the general form and with standard specifiers.
 * FormatInteger and FormatFloat write the general form, while FormatNumber takes a letter with an
 * optional precision and gives an empty optional when that does not suit the value. Tables pair
 * values with expected text, and the value's type matters: a float has its own shortest form, and
 * a negative integer's hexadecimal width follows its size.
 */
#include "platform/culture/NumberFormatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CultureNames.h"

namespace engine {
namespace {

using test::CultureNamed;

struct GeneralCase {
    double value;
    const char* invariant;
    const char* german;
};

// The exponent form depends on the digits needed as well as on size: 1e15 needs one digit and
// prints as 1E+15, while 9007199254740992 needs all sixteen and is written out. Small values
// switch between 0.0001 and 0.00001. The literal ending in 993 has no exact double and is already
// 9007199254740992 before formatting.
const GeneralCase DoubleCases[] = {
    {0, "0", "0"},
    {-0.0, "-0", "-0"},
    {1.5, "1.5", "1,5"},
    {-1234.5, "-1234.5", "-1234,5"},
    {0.1, "0.1", "0,1"},
    {1.0 / 3, "0.3333333333333333", "0,3333333333333333"},
    {0.0001, "0.0001", "0,0001"},
    {0.00001, "1E-05", "1E-05"},
    {123456789012345.0, "123456789012345", "123456789012345"},
    {1e15, "1E+15", "1E+15"},
    {1.5e-7, "1.5E-07", "1,5E-07"},
    {9007199254740993.0, "9007199254740992", "9007199254740992"},
    {std::numeric_limits<double>::max(), "1.7976931348623157E+308", "1,7976931348623157E+308"},
    {std::numeric_limits<double>::denorm_min(), "5E-324", "5E-324"},
};

TEST(NumberFormattingTest, DoublesInTheGeneralFormAreTheShortestRoundTrip) {
    const auto invariant = Culture::Invariant();
    const auto german = CultureNamed("de-DE");
    for (const auto& c : DoubleCases) {
        EXPECT_EQ(FormatFloat(c.value, *invariant), c.invariant);
        EXPECT_EQ(FormatFloat(c.value, *german), c.german);
    }
}

// Kept apart from the double cases so that the values reach the float overload.
struct FloatCase {
    float value;
    const char* text;
};

// As with doubles, 1e7 needs one digit and takes the exponent form, while 16777216 needs eight and
// is written out.
const FloatCase FloatCases[] = {
    {0.1f, "0.1"},
    {1.0f / 3, "0.33333334"},
    {16777216.0f, "16777216"},
    {1e7f, "1E+07"},
    {std::numeric_limits<float>::max(), "3.4028235E+38"},
    {-2.5f, "-2.5"},
};

TEST(NumberFormattingTest, FloatsUseTheirOwnShortestForm) {
    // Widening to double first would break these rows: 0.1f would then need the digits
    // 0.10000000149011612.
    for (const auto& c : FloatCases) EXPECT_EQ(FormatFloat(c.value, *Culture::Invariant()), c.text);
}

TEST(NumberFormattingTest, IntegersAndSpecialValuesUseTheCultureSymbols) {
    // The general form has no group separators.
    EXPECT_EQ(FormatInteger(-1234567, *Culture::Invariant()), "-1234567");
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int64_t>::min(), *CultureNamed("de-DE")), "-9223372036854775808");
    EXPECT_EQ(FormatFloat(std::nan(""), *Culture::Invariant()), "NaN");
    EXPECT_EQ(FormatFloat(-std::numeric_limits<double>::infinity(), *Culture::Invariant()), "-Infinity");
    // The symbol is the culture's own: the invariant culture spells out the word, en-US uses the
    // sign.
    EXPECT_EQ(FormatFloat(std::numeric_limits<double>::infinity(), *CultureNamed("en-US")), "\u221E");
}

struct SpecifierCase {
    double value;
    // A letter and an optional precision. The case of E carries over to the exponent mark.
    const char* specifier;
    const char* invariant;
    const char* english;
    const char* german;
};

// Without a precision N, F, P and C use two decimals and E uses six. For G the precision counts
// significant digits, so 123.456 with G4 gives 123.5, and G0 acts like no precision. P multiplies
// by 100 first. The culture also sets the pattern around negative amounts: -1234.5 with C0 is in
// parentheses, has a leading minus before the symbol, or has the symbol last. A value rounded to
// zero keeps its sign here (-0.00), unlike in a custom picture.
const SpecifierCase SpecifierCases[] = {
    {1234.5678, "N", "1,234.57", "1,234.57", "1.234,57"},
    {-1234.5678, "N1", "-1,234.6", "-1,234.6", "-1.234,6"},
    {1234567.0, "N0", "1,234,567", "1,234,567", "1.234.567"},
    {1234.5678, "F3", "1234.568", "1234.568", "1234,568"},
    {1234.5678, "F", "1234.57", "1234.57", "1234,57"},
    {-0.001, "F2", "-0.00", "-0.00", "-0,00"},
    {1234.5678, "E2", "1.23E+003", "1.23E+003", "1,23E+003"},
    {1234.5678, "e", "1.234568e+003", "1.234568e+003", "1,234568e+003"},
    {0.0, "E1", "0.0E+000", "0.0E+000", "0,0E+000"},
    {-0.00012, "E0", "-1E-004", "-1E-004", "-1E-004"},
    {123.456, "G4", "123.5", "123.5", "123,5"},
    {0.000012345, "G3", "1.23E-05", "1.23E-05", "1,23E-05"},
    {1.5, "G0", "1.5", "1.5", "1,5"},
    {0.1, "R", "0.1", "0.1", "0,1"},
    {0.5, "P", "50.00 %", "50.00%", "50,00 %"},
    {-0.123456, "P1", "-12.3 %", "-12.3%", "-12,3 %"},
    {1234.5, "C", "\u00A41,234.50", "$1,234.50", "1.234,50 \u20AC"},
    {-1234.5, "C0", "(\u00A41,235)", "-$1,235", "-1.235 \u20AC"},
};

TEST(NumberFormattingTest, StandardSpecifiersForDoubles) {
    const auto invariant = Culture::Invariant();
    const auto english = CultureNamed("en-US");
    const auto german = CultureNamed("de-DE");
    for (const auto& c : SpecifierCases) {
        EXPECT_EQ(FormatNumber(c.value, c.specifier, *invariant), c.invariant) << c.value << " " << c.specifier;
        EXPECT_EQ(FormatNumber(c.value, c.specifier, *english), c.english) << c.value << " " << c.specifier;
        EXPECT_EQ(FormatNumber(c.value, c.specifier, *german), c.german) << c.value << " " << c.specifier;
    }
}

// Expected text is for the invariant culture. The smallest double shows the exact value at work:
// E2 gives 4.94E-324, although its shortest text is 5E-324.
struct RoundingCase {
    double value;
    const char* specifier;
    const char* text;
};

// Ties of the exact decimal value go away from zero; everything else rounds to the nearest
// digit of the exact value, not of its shortest text.
const RoundingCase RoundingCases[] = {
    {12.5, "N0", "13"},          {2.5, "F0", "3"},
    {-2.5, "F0", "-3"},          {0.5, "F0", "1"},
    {0.125, "F2", "0.13"},       {-0.125, "N2", "-0.13"},
    {1234.5, "N0", "1,235"},     {0.125, "P0", "13 %"},
    {1.25, "E1", "1.3E+000"},    {125.0, "G2", "1.3E+02"},
    {9.5, "F0", "10"},           {99.95, "F1", "100.0"},  // 99.9500000000000028... is above the tie
    {2.675, "F2", "2.67"},                                // 2.67499999999999982... is below it
    {0.005, "F2", "0.01"},                                // 0.005000000000000000104...
    {0.0049, "F2", "0.00"},      {0.1, "F20", "0.10000000000000000555"},
    {5e-324, "E2", "4.94E-324"},
};

TEST(NumberFormattingTest, ExplicitPrecisionRoundsTheExactValueHalfAwayFromZero) {
    for (const auto& c : RoundingCases)
        EXPECT_EQ(FormatNumber(c.value, c.specifier, *Culture::Invariant()), c.text) << c.value << " " << c.specifier;
    // These floats are exact in binary, so they are true ties just like the doubles.
    EXPECT_EQ(FormatNumber(2.5f, "F0", *Culture::Invariant()), "3");
    EXPECT_EQ(FormatNumber(0.125f, "F2", *Culture::Invariant()), "0.13");
    EXPECT_EQ(FormatNumber(12.5f, "N0", *CultureNamed("de-DE")), "13");
    // The general form without a precision stays the shortest round trip.
    EXPECT_EQ(FormatNumber(2.5, "G", *Culture::Invariant()), "2.5");
    // R also keeps to the float's own shortest text.
    EXPECT_EQ(FormatNumber(0.1f, "R", *Culture::Invariant()), "0.1");
}

// Values are 64 bits wide, which is why -1 in hexadecimal has sixteen digits.
struct IntegerCase {
    std::int64_t value;
    const char* specifier;
    const char* text;
};

// D pads the digits and leaves the sign out of the count: -42 with D5 is -00042. X prints the
// two's complement. Rounding may carry, so 99999 with E1 is 1.0E+005, and G3 needs the exponent
// form because 12345 has more than three integer digits.
const IntegerCase IntegerCases[] = {
    {42, "D5", "00042"},
    {-42, "D5", "-00042"},
    {0, "D", "0"},
    {255, "X", "FF"},
    {255, "x4", "00ff"},
    {-1, "X", "FFFFFFFFFFFFFFFF"},
    {12345, "G3", "1.23E+04"},
    {12345, "G", "12345"},
    {12355, "E2", "1.24E+004"},  // integers round half away from zero
    {99999, "E1", "1.0E+005"},
    {1234567, "N0", "1,234,567"},
    {-5, "N2", "-5.00"},
    {3, "P0", "300 %"},
    {-7, "C", "(\u00A47.00)"},
};

TEST(NumberFormattingTest, StandardSpecifiersForIntegers) {
    for (const auto& c : IntegerCases)
        EXPECT_EQ(FormatNumber(c.value, c.specifier, *Culture::Invariant()), c.text) << c.value << " " << c.specifier;
    // The same value as an int32 gives eight digits, so converting to int64 first would change the
    // text.
    EXPECT_EQ(FormatNumber(std::int32_t{-1}, "X", *Culture::Invariant()), "FFFFFFFF");
}

TEST(NumberFormattingTest, GroupingFollowsTheCultureGroupSizes) {
    // The last group has three digits and the ones before it two.
    EXPECT_EQ(FormatNumber(std::int64_t{123456789}, "N0", *CultureNamed("hi-IN")), "12,34,56,789");
}

TEST(NumberFormattingTest, SpecifiersThatDoNotApplyGiveNothing) {
    const auto& culture = *Culture::Invariant();
    // D and X take integers only, and R below takes floating-point values only.
    EXPECT_EQ(FormatNumber(1.5, "D", culture), std::nullopt);
    EXPECT_EQ(FormatNumber(1.5, "X2", culture), std::nullopt);
    EXPECT_EQ(FormatNumber(std::int64_t{1}, "R", culture), std::nullopt);
    EXPECT_EQ(FormatNumber(std::int64_t{1}, "Z", culture), std::nullopt);
    // 99 is the largest precision accepted.
    EXPECT_EQ(FormatNumber(1.0, "F100", culture), std::nullopt);
    EXPECT_EQ(FormatNumber(1.0, "Q2", culture), std::nullopt);
    // One digit, the separator and 99 decimals make 101 characters.
    EXPECT_EQ(FormatNumber(1.0, "F99", culture)->size(), 101u);
}

}  // namespace
}  // namespace engine
