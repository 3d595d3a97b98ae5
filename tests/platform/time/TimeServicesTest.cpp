/*
 * Checks how DateTime takes the current time and the local offset from the services installed in
 * TimeServices. The tests install a manual clock or a chosen zone through scoped guards, which put
 * the previous service back when they go out of scope, so one test does not disturb the next.
 * Expected values are mostly written without a kind, which equality ignores.
 */
#include "platform/time/TimeServices.h"

#include <gtest/gtest.h>

#include "platform/time/IcuTimeZone.h"

namespace engine {
namespace {

TEST(TimeServicesTest, NowFollowsTheInstalledClockAndZone) {
    // The test keeps its own pointer so that it can advance the clock while the guard has it
    // installed.
    auto clock = std::make_shared<ManualWallClock>(DateTime(2024, 3, 30, 23, 30, 0, DateTimeKind::Utc));
    const ScopedWallClock clockGuard(clock);
    const ScopedLocalZone zoneGuard(IcuTimeZone::Create("Europe/Berlin"));

    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 30, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 23:30 UTC plus the winter hour is 00:30 on the 31st, so Today is already a day ahead of the
    // UTC date.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 31, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 31));

    clock->Advance(TimeSpan::FromHours(2));  // across the spring change
    // It is now 01:30 UTC and the offset is two hours: the local clock moved three hours while two
    // passed.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 31, 3, 30, 0));
    EXPECT_EQ(DateTime::Now().Hour(), 3);
}

TEST(TimeServicesTest, ScopedGuardsRestoreThePreviousServices) {
    const auto before = TimeServices::LocalZone();
    {
        const ScopedLocalZone zone(std::make_shared<FixedOffsetTimeZone>(TimeSpan::FromMinutes(-330)));
        EXPECT_EQ(TimeServices::LocalZone()->Id(), "UTC-05:30");
    }
    // This compares pointers: the very same zone object must return, not an equal one.
    EXPECT_EQ(TimeServices::LocalZone(), before);
}

TEST(TimeServicesTest, ManualClockTakesLocalStartsInTheInstalledZone) {
    const ScopedLocalZone zone(std::make_shared<FixedOffsetTimeZone>(TimeSpan::FromHours(2)));
    const ManualWallClock clock(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 10, 0, 0));
}

TEST(TimeServicesTest, LocalConversionsUseTheZoneOffsetAtThatMoment) {
    const ScopedLocalZone zone(IcuTimeZone::Create("Europe/Berlin"));
    const DateTime summerUtc(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 1, 12, 0, 0));
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    // A value without a kind is taken as local, here with the winter offset of one hour.
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1, 11, 0, 0));
    // Adding the offset would pass the last tick, so the result stays at the maximum.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

TEST(TimeServicesTest, UnknownZoneIdentifierGivesNoZone) {
    EXPECT_EQ(IcuTimeZone::Create("Mars/Olympus_Mons"), nullptr);
    ASSERT_NE(IcuTimeZone::Create("America/New_York"), nullptr);
    EXPECT_EQ(IcuTimeZone::Create("America/New_York")->Id(), "America/New_York");
    EXPECT_NE(IcuTimeZone::Host(), nullptr);
}

}  // namespace
}  // namespace engine
