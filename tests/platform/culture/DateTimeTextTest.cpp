/*
 * Checks that date-times are written in a culture's general form and read back from it. Formatting
 * drops fractions of a second, so round trips compare whole seconds. Text in another form gives an
 * empty optional.
 */
#include "platform/culture/DateTimeText.h"

#include <gtest/gtest.h>

#include "CultureNames.h"

namespace engine {
namespace {

using test::CultureNamed;

struct TextCase {
    const char* culture;
    DateTime value;
    const char* text;
};

// An empty culture name selects the invariant culture. The year is padded to four digits, as in
// 01.01.0001, while the hour follows the culture: 20:00 becomes 8:00:00 PM in en-US.
const TextCase TextCases[] = {
    {"", DateTime(2024, 12, 23, 8, 15, 3), "12/23/2024 08:15:03"},
    {"en-US", DateTime(2024, 12, 23, 8, 15, 3), "12/23/2024 8:15:03 AM"},
    {"en-US", DateTime(2024, 12, 23, 20, 0, 0), "12/23/2024 8:00:00 PM"},
    {"de-DE", DateTime(2024, 12, 23, 8, 15, 3), "23.12.2024 08:15:03"},
    {"de-DE", DateTime(1, 1, 1), "01.01.0001 00:00:00"},
};

TEST(DateTimeTextTest, GeneralFormIsShortDateAndLongTime) {
    for (const auto& c : TextCases) {
        const auto culture = CultureNamed(c.culture);
        EXPECT_EQ(FormatDateTime(c.value, *culture), c.text) << c.culture;
        EXPECT_EQ(ParseDateTime(c.text, *culture), c.value) << c.culture << " " << c.text;
    }
}

TEST(DateTimeTextTest, RoundTripsToTheSecondInEveryCulture) {
    const DateTime values[] = {
        DateTime::MinValue(),
        DateTime(1582, 10, 10, 12, 0, 0),  // inside the Julian-Gregorian switch
        DateTime(2024, 2, 29, 23, 59, 59),
        DateTime(2024, 3, 31, 2, 30, 0),  // a wall time that Berlin skips
        DateTime(2024, 6, 1, 12, 0, 0),
        DateTime(2024, 6, 1, 0, 0, 0),
        DateTime(9999, 12, 31, 23, 59, 59),
    };
    for (const char* name : {"", "en-US", "de-DE", "fr-FR", "ja-JP", "ar-EG", "th-TH"}) {
        const auto culture = CultureNamed(name);
        for (const DateTime& value : values) {
            // The extra 750 ms must be cut and not rounded: rounding up would turn 23:59:59 into
            // the next day, and for the last value leave the range of four-digit years.
            const std::string text = FormatDateTime(value + TimeSpan::FromMilliseconds(750), *culture);
            const auto back = ParseDateTime(text, *culture);
            // Asserted because the lines below dereference the result.
            ASSERT_TRUE(back) << name << " " << text;
            EXPECT_EQ(*back, value) << name << " " << text;
            // The text carries no time zone, so none may be assumed.
            EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);
        }
    }
}

TEST(DateTimeTextTest, TextThatIsNotTheCultureFormDoesNotParse) {
    const auto german = CultureNamed("de-DE");
    const auto english = CultureNamed("en-US");
    EXPECT_EQ(ParseDateTime("", *german), std::nullopt);
    EXPECT_EQ(ParseDateTime("garbage", *german), std::nullopt);
    // A day the month does not have is refused, not carried over into March.
    EXPECT_EQ(ParseDateTime("31.02.2024 08:00:00", *german), std::nullopt);
    EXPECT_EQ(ParseDateTime("23.12.2024 08:15:03 extra", *german), std::nullopt);
    // In English order 23 would be the month.
    EXPECT_EQ(ParseDateTime("23.12.2024 08:15:03", *english), std::nullopt);
    EXPECT_EQ(ParseDateTime("12/23/2024 8:15:03 AM", *german), std::nullopt);
    // Blanks around the text are accepted, unlike the trailing word above.
    EXPECT_EQ(ParseDateTime("  23.12.2024 08:15:03 ", *german), DateTime(2024, 12, 23, 8, 15, 3));
}

}  // namespace
}  // namespace engine
