/*
 * Checks the pictures, patterns of digit placeholders, literals and sections, in which
 * FormatNumber lays out a value. One table runs under the invariant and the German culture, where
 * only the separators differ. The other tests cover integer and float arguments, values without
 * digits, and malformed pictures, which give an empty optional.
 */
#include "platform/culture/CustomNumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CultureNames.h"
#include "platform/culture/NumberFormatting.h"

namespace engine {
namespace {

using test::CultureNamed;

struct PictureCase {
    double value;
    // Written with '.' and ',' in every culture; the culture only decides which characters they
    // print as.
    const char* picture;
    const char* invariant;
    const char* german;
};

// Digits fill the placeholders from the right around literals, so 123456 in [##-##-##] gives
// [12-34-56]. Each comma at the end of the integer part divides by 1000: 1234567890 in "#,##0,,"
// becomes 1234.56789 and prints 1,235. Rounding can carry into the exponent, as 99.99 gives
// 1.0E+2. Sections are for positive, negative and zero values, and a value that rounds to zero
// takes the zero section: 0.001 in "0.0;(0.0);zero" prints zero. An empty negative section falls
// back to the first one with a minus sign.
const PictureCase PictureCases[] = {
    // zero and digit placeholders
    {123, "00000", "00123", "00123"},
    {1.2, "0.00", "1.20", "1,20"},
    {1.2, "00.00", "01.20", "01,20"},
    {0.56, "0.0", "0.6", "0,6"},
    {1.2, "#.##", "1.2", "1,2"},
    {0.5, "#.##", ".5", ",5"},
    {0, "#.##", "", ""},
    {0, "0.#", "0", "0"},
    {1, "0.#", "1", "1"},
    {1.5, "0.#", "1.5", "1,5"},
    {1, "00", "01", "01"},
    {123, "#####", "123", "123"},
    {123456, "[##-##-##]", "[12-34-56]", "[12-34-56]"},
    {1234567890, "(###) ###-####", "(123) 456-7890", "(123) 456-7890"},
    {-12, "0", "-12", "-12"},
    {12.5, "0", "13", "13"},
    {-2.5, "0", "-3", "-3"},
    {0.125, "0.00", "0.13", "0,13"},
    {-0.001, "0.00", "0.00", "0,00"},
    {1.5, ".00", "1.50", "1,50"},
    // grouping and scaling
    {1234567890, "#,#", "1,234,567,890", "1.234.567.890"},
    {1234567890, "0,0", "1,234,567,890", "1.234.567.890"},
    {1234.5678, "#,##0.00", "1,234.57", "1.234,57"},
    {-1234.5, "#,##0", "-1,235", "-1.235"},
    {12, "#,##0", "12", "12"},
    {1234567890, "#,##0,,", "1,235", "1.235"},
    {1234567890, "#,,,", "1", "1"},
    {1500, "0,.0k", "1.5k", "1,5k"},
    // percent and per-mille
    {0.5, "0%", "50%", "50%"},
    {0.086, "#0.##%", "8.6%", "8,6%"},
    {0.00354, "#0.## \u2030", "3.54 \u2030", "3,54 \u2030"},
    // exponents
    {86000, "0.###E+0", "8.6E+4", "8,6E+4"},
    {86000, "0.###E+000", "8.6E+004", "8,6E+004"},
    {86000, "0.###E-000", "8.6E004", "8,6E004"},
    {0.000123, "0.00e-0", "1.23e-4", "1,23e-4"},
    {1234.5, "0.0e+00", "1.2e+03", "1,2e+03"},
    {99.99, "0.0E+0", "1.0E+2", "1,0E+2"},
    {0, "0.0E+0", "0.0E+0", "0,0E+0"},
    {-0.0025, "0.0E0", "-2.5E-3", "-2,5E-3"},
    {5, "0 E", "5 E", "5 E"},
    // literals, quotes and escapes
    {68, "# 'degrees'", "68 degrees", "68 degrees"},
    {68, "#\" deg.\"", "68 deg.", "68 deg."},
    {123, "\\#\\#\\# ##0 dollars and \\0\\0 cents", "### 123 dollars and 00 cents", "### 123 dollars and 00 cents"},
    {7, "Score: 0", "Score: 7", "Score: 7"},
    {7, "'0.0' 0", "0.0 7", "0.0 7"},
    // sections
    {1234, "##;(##)", "1234", "1234"},
    {-1234, "##;(##)", "(1234)", "(1234)"},
    {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)", "(1.234,50)"},
    {0, "##;(##);**Zero**", "**Zero**", "**Zero**"},
    {0.001, "0.0;(0.0);zero", "zero", "zero"},
    {-0.001, "0.0;(0.0);zero", "zero", "zero"},
    {-0.001, "0.0;(0.0)", "0.0", "0,0"},
    {-5, "0;;zero", "-5", "-5"},
    {0, "0;neg;", "0", "0"},
};

TEST(CustomNumberFormatTest, PicturesLayOutNumbersInTheCulture) {
    const auto invariant = Culture::Invariant();
    const auto german = CultureNamed("de-DE");
    for (const auto& c : PictureCases) {
        // An empty text, as for 0 in "#.##", is a valid result and differs from the empty optional
        // of a refused picture.
        EXPECT_EQ(FormatNumber(c.value, c.picture, *invariant), c.invariant) << c.value << " '" << c.picture << "'";
        EXPECT_EQ(FormatNumber(c.value, c.picture, *german), c.german) << c.value << " '" << c.picture << "' de-DE";
    }
}

TEST(CustomNumberFormatTest, IntegersAndFloatsUseTheSamePictures) {
    const auto& culture = *Culture::Invariant();
    EXPECT_EQ(FormatNumber(std::int32_t{1234567}, "#,##0", culture), "1,234,567");
    // The magnitude of this value does not fit in a positive int64, so it cannot simply be negated
    // first.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "0", culture), "-9223372036854775808");
    // The negative section supplies its own marking, so no minus sign is added.
    EXPECT_EQ(FormatNumber(std::int32_t{-7}, "0;(0)", culture), "(7)");
    // 15 / 1000 is 0.015, which rounds to 0.
    EXPECT_EQ(FormatNumber(std::int32_t{15}, "0,", culture), "0");
    EXPECT_EQ(FormatNumber(2.5f, "0", culture), "3");
    // A picture shows the digits of the stored float, about 0.10000000149, and not its shortest
    // text 0.1.
    EXPECT_EQ(FormatNumber(0.1f, "0.000000000", culture), "0.100000001");
    // Group sizes come from the culture: three digits at the right, then pairs.
    EXPECT_EQ(FormatNumber(std::int64_t{123456789}, "#,##0", *CultureNamed("hi-IN")), "12,34,56,789");
}

TEST(CustomNumberFormatTest, SpecialValuesUseTheCultureSymbols) {
    const auto& culture = *Culture::Invariant();
    // NaN and infinities ignore the picture.
    EXPECT_EQ(FormatNumber(std::nan(""), "0.00", culture), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "#,##0", culture), "-Infinity");
}

TEST(CustomNumberFormatTest, MalformedPicturesGiveNothing) {
    const auto& culture = *Culture::Invariant();
    // A quote that never closes, or a final backslash with nothing to escape.
    for (const char* picture : {"0 'unclosed", "0 \"unclosed", "0\\"})
        EXPECT_EQ(FormatNumber(1.5, picture, culture), std::nullopt) << picture;
    EXPECT_EQ(FormatNumber(std::int32_t{1}, "#'", culture), std::nullopt);
}

}  // namespace
}  // namespace engine
