/*
 * Checks the text of numbers held in dynamic values: fractions take the decimal mark of the
 * culture in force, while whole numbers get no group separators and strings pass through.
 */
#include <gtest/gtest.h>

#include "platform/culture/CurrentCulture.h"
#include "platform/reflect/TextForm.h"

namespace engine {
namespace {

TEST(ValueTextFormTest, NumbersOfDynamicValuesFollowTheCurrentCulture) {
    const ScopedCulture german("de-DE");
    EXPECT_EQ(reflect::CultureText(reflect::Value(1.5)), "1,5");
    EXPECT_EQ(reflect::CultureText(reflect::Value(0.25f)), "0,25");
    EXPECT_EQ(reflect::CultureText(reflect::Value(std::int32_t{-42})), "-42");
    EXPECT_EQ(reflect::CultureText(reflect::Value(std::int64_t{1} << 40)), "1099511627776");
    EXPECT_EQ(reflect::CultureText(reflect::Value("text")), "text");
    // Takes over while the German guard is still alive.
    const ScopedCulture invariant("");
    EXPECT_EQ(reflect::CultureText(reflect::Value(1.5)), "1.5");
}

}  // namespace
}  // namespace engine
