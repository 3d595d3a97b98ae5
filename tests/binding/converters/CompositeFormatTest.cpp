/*
 * Checks how a composite format string and one value become text: literal parts, placeholders with
 * index, alignment and specifier, and doubled braces. The first test compares a table of formats
 * with exact results, the second lists formats that must raise an error, and the third repeats
 * number formats under German conventions. The fixture pins the invariant culture, since
 * separators and symbols in the results depend on the current one.
 */
#include <gtest/gtest.h>

#include "binding/converters/CompositeFormat.h"
#include "platform/core/Errors.h"
#include "platform/culture/CurrentCulture.h"

using Tether::DynamicValue;
using Tether::DataBinding::Converters::FormatComposite;

namespace {
class CompositeFormatTest : public ::testing::Test {
protected:
    engine::ScopedCulture culture{engine::Culture::Invariant()};
};
}  // namespace

TEST_F(CompositeFormatTest, PlaceholdersAlignmentsSpecifiersAndBraces) {
    struct Case {
        const char* format;
        DynamicValue value;
        const char* expected;
    };
    // Halves round away from zero: 12.5 with N0 gives 13, and 2.25 with F1 gives 2.3, padded to
    // eight places. In "0;(0);zero" the value -3 takes the second section, whose parentheses
    // replace the minus sign. Text values ignore the specifier.
    const Case cases[] = {
        {"Level {0}", std::int32_t{3}, "Level 3"},
        {"{0}{0}", "ab", "abab"},
        {"[{0,5}]", std::int32_t{42}, "[   42]"},
        {"[{0,-5}]", std::int32_t{42}, "[42   ]"},
        {"[{0 , -5 }]", std::int32_t{42}, "[42   ]"},
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:D5}", std::int32_t{42}, "00042"},
        {"{0:X}", std::int32_t{255}, "FF"},
        {"{0:x4}", std::int32_t{255}, "00ff"},
        {"{0:N0}", 1234567.0, "1,234,567"},
        {"{0:E2}", 1234.5, "1.23E+003"},
        {"{0:C}", 2.5, "\u00A42.50"},
        {"{0:G}", 0.5f, "0.5"},
        {"{0:R}", 0.1, "0.1"},
        {"{0,8:F1}|", 2.25, "     2.3|"},
        {"{0:N0}", 12.5, "13"},
        {"{{{0}}}", std::int32_t{1}, "{1}"},
        {"{{0}}", std::int32_t{1}, "{0}"},
        {"{0:0.00}", 1.5, "1.50"},
        {"{0:#,##0}", std::int32_t{1234567}, "1,234,567"},
        {"{0:00}", std::int32_t{7}, "07"},
        {"{0:0.#}", 2.0, "2"},
        {"{0:0%}", 0.25f, "25%"},
        {"{0:0.0e+00}", 1234.5, "1.2e+03"},
        {"{0:0;(0);zero}", std::int32_t{-3}, "(3)"},
        {"{0:'{{'0'}}'}", std::int32_t{5}, "{5}"},
        {"[{0,6:0.0}]", 2.25, "[   2.3]"},
        {"{0:0.00}", "text", "text"},
        {"{0:ignored}", "text", "text"},
        {"{0}", DynamicValue(), ""},
        {"{0}", true, "True"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatComposite(c.format, c.value), c.expected) << "format '" << c.format << "'";
}

TEST_F(CompositeFormatTest, MalformedFormatsRaiseAFormatError) {
    for (const char* format : {"{", "}", "{0", "{1}", "{x}", "{}", "{0,}", "{0,a}", "a } b", "{0:F{}"})
        EXPECT_THROW(FormatComposite(format, std::int32_t{1}), engine::FormatError) << "format '" << format << "'";
    // From here the braces are well formed and the specifier itself is refused. D works for the
    // integer 42 in the table above but not for 1.5.
    EXPECT_THROW(FormatComposite("{0:Q}", std::int32_t{1}), engine::FormatError);
    EXPECT_THROW(FormatComposite("{0:0 'unclosed}", 1.5), engine::FormatError);
    EXPECT_THROW(FormatComposite("{0:D}", 1.5), engine::FormatError);
}

TEST_F(CompositeFormatTest, NumbersUseTheCurrentCulture) {
    engine::ScopedCulture german("de-DE");
    EXPECT_EQ(FormatComposite("{0:N2}", 1234.5), "1.234,50");
    // The comma and point in a pattern mark grouping and decimals; the culture supplies the
    // characters printed, here the other way round.
    EXPECT_EQ(FormatComposite("{0:#,##0.00}", 1234.5), "1.234,50");
    EXPECT_EQ(FormatComposite("{0}", 0.5), "0,5");
}
