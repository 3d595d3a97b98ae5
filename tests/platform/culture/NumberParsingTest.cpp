/*
 * Checks reading integers and floating-point numbers from text in a culture, and that formatted
 * values read back bit for bit. Refused text gives an empty optional. Range is handled differently
 * by type: an integer that does not fit is refused, while a floating-point value overflows to
 * infinity or underflows to zero.
 */
#include "platform/culture/NumberParsing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "CultureNames.h"
#include "platform/culture/NumberFormatting.h"

namespace engine {
namespace {

using test::CultureNamed;

// Each text goes through both parsers, since one may accept what the other refuses: 2147483648
// fits an int64 but not an int32.
struct IntegerCase {
    const char* culture;
    const char* text;
    std::optional<std::int64_t> int64;
    std::optional<std::int32_t> int32;
};

// White space, including tabs and line breaks, is accepted around the number but not inside it.
// Group and decimal separators are refused, even in 1.0.
const IntegerCase IntegerCases[] = {
    {"", " 42 ", 42, 42},
    {"", "+7", 7, 7},
    {"", "-0", 0, 0},
    {"", "\t-2147483648\n", -2147483648LL, std::numeric_limits<std::int32_t>::min()},
    {"", "2147483648", 2147483648LL, std::nullopt},
    {"", "9223372036854775807", std::numeric_limits<std::int64_t>::max(), std::nullopt},
    {"", "-9223372036854775808", std::numeric_limits<std::int64_t>::min(), std::nullopt},
    {"", "9223372036854775808", std::nullopt, std::nullopt},
    {"", "4 2", std::nullopt, std::nullopt},
    {"", "1,000", std::nullopt, std::nullopt},
    {"", "1.0", std::nullopt, std::nullopt},
    {"", "", std::nullopt, std::nullopt},
    {"", "-", std::nullopt, std::nullopt},
    {"", "abc", std::nullopt, std::nullopt},
    {"en-US", "-15", -15, -15},
    {"de-DE", " -15 ", -15, -15},
};

TEST(NumberParsingTest, Integers) {
    for (const auto& c : IntegerCases) {
        const auto culture = CultureNamed(c.culture);
        EXPECT_EQ(ParseInt64(c.text, *culture), c.int64) << c.culture << " '" << c.text << "'";
        EXPECT_EQ(ParseInt32(c.text, *culture), c.int32) << c.culture << " '" << c.text << "'";
    }
}

struct FloatingCase {
    const char* culture;
    const char* text;
    std::optional<double> value;
};

constexpr double Inf = std::numeric_limits<double>::infinity();

// Group separators are skipped without checking group sizes, so "1,5" is 15 in the invariant
// culture but 1.5 in German, and "1.5" is the reverse. A separator may not come before the first
// digit, and an exponent mark needs a digit after it. French accepts a plain space as well as its
// narrow no-break space.
const FloatingCase FloatingCases[] = {
    {"", "1,234.5", 1234.5},
    {"", " -1.5e3 ", -1500},
    {"", "+2.5E-1", 0.25},
    {"", ".5", 0.5},
    {"", "5.", 5},
    {"", "1,5", 15},  // a group separator, as the culture reads it
    {"", "1e400", Inf},
    {"", "-1e400", -Inf},
    {"", "1e-400", 0},
    {"", "Infinity", Inf},
    {"", "-infinity", -Inf},
    {"", "1e", std::nullopt},
    {"", "1e+", std::nullopt},
    {"", ",5", std::nullopt},
    {"", "1.2.3", std::nullopt},
    {"", "0x10", std::nullopt},
    {"", ".", std::nullopt},
    {"", "", std::nullopt},
    {"", "1 2", std::nullopt},
    {"en-US", "1,234.5", 1234.5},
    {"en-US", "-\u221E", -Inf},
    {"de-DE", "1.234,5", 1234.5},
    {"de-DE", "1,5", 1.5},
    {"de-DE", "-2,5E-1", -0.25},
    {"de-DE", "1.5", 15},
    {"de-DE", "1,2,3", std::nullopt},
    {"fr-FR", "1 234,5", 1234.5},
    {"fr-FR", "1\u202F234,5", 1234.5},
};

TEST(NumberParsingTest, FloatingPointInTheCulture) {
    for (const auto& c : FloatingCases) {
        const auto value = ParseDouble(c.text, *CultureNamed(c.culture));
        EXPECT_EQ(value, c.value) << c.culture << " '" << c.text << "'";
    }
    // Tested on its own because NaN never compares equal, not even to itself, so a table row could
    // not match.
    EXPECT_TRUE(std::isnan(*ParseDouble("nan", *Culture::Invariant())));
}

TEST(NumberParsingTest, FloatsRoundToTheirOwnPrecision) {
    EXPECT_EQ(ParseFloat("0.1", *Culture::Invariant()), 0.1f);
    // Within the range of a double but above the largest float, about 3.4e38.
    EXPECT_EQ(ParseFloat("1e39", *Culture::Invariant()), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("-1e-50", *Culture::Invariant()), -0.0f);
    EXPECT_EQ(ParseFloat("x", *Culture::Invariant()), std::nullopt);
}

// Compares the stored bytes, which tells -0 from 0 where == would not.
template <typename Floating> bool SameBits(Floating a, Floating b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(NumberParsingTest, GeneralFormReadsBackToTheSameValueInEveryCulture) {
    // The fixed seed repeats the same patterns on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (const char* name : {"", "en-US", "de-DE", "fr-FR", "hi-IN"}) {
        const auto culture = CultureNamed(name);
        for (int i = 0; i < 2000; ++i) {
            // Random bits instead of random values reach the whole exponent range, from tiny
            // numbers to huge ones.
            const std::uint64_t pattern = bits(random);
            double d;
            std::memcpy(&d, &pattern, sizeof d);
            // The bits of a NaN do not survive as text, so such a pattern is skipped, along with
            // its float half.
            if (std::isnan(d)) continue;
            const std::string text = FormatFloat(d, *culture);
            ASSERT_TRUE(SameBits(*ParseDouble(text, *culture), d)) << name << " " << text;
            // The low 32 bits of the same pattern serve as the float to test.
            const auto narrow = static_cast<std::uint32_t>(pattern);
            float f;
            std::memcpy(&f, &narrow, sizeof f);
            if (std::isnan(f)) continue;
            const std::string floatText = FormatFloat(f, *culture);
            ASSERT_TRUE(SameBits(*ParseFloat(floatText, *culture), f)) << name << " " << floatText;
        }
        // The lowest int64 has no positive counterpart, so reading digits first and negating
        // afterwards would overflow.
        const auto big = std::numeric_limits<std::int64_t>::min();
        EXPECT_EQ(ParseInt64(FormatInteger(big, *culture), *culture), big) << name;
    }
}

}  // namespace
}  // namespace engine
