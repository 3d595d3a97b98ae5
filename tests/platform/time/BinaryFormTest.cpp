#include <gtest/gtest.h>

#include "platform/core/Errors.h"

#include "platform/time/DateTime.h"
#include "platform/time/IcuTimeZone.h"
#include "platform/time/TimeServices.h"

namespace engine {
namespace {

constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
// Bit 63 as a signed value: adding it to a non-negative form sets the local flag.
constexpr std::int64_t LocalBit = INT64_MIN;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;
constexpr std::int64_t Y2000 = 630'822'816'000'000'000;  // 2000-01-01 00:00:00
constexpr std::int64_t Y2024 = 638'396'640'000'000'000;  // 2024-01-01 00:00:00
constexpr std::int64_t Ceiling = std::int64_t{1} << 62;

struct BinaryCase {
    const char* zone;
    DateTime value;
    std::int64_t binary;
};

std::shared_ptr<const TimeZone> ZoneNamed(const std::string& name) {
    if (name == "UTC+02") return std::make_shared<FixedOffsetTimeZone>(TimeSpan::FromHours(2));
    if (name == "UTC-05") return std::make_shared<FixedOffsetTimeZone>(TimeSpan::FromHours(-5));
    return IcuTimeZone::Create(name);
}

DateTime Local(int y, int mo, int d, int h, int mi, int s) { return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local); }

const BinaryCase BinaryCases[] = {
    {"UTC+02", DateTime(Y2024), Y2024},
    {"UTC+02", DateTime(Y2024, DateTimeKind::Utc), Y2024 | UtcBit},
    {"UTC+02", DateTime::MinValue(), 0},
    {"UTC+02", DateTime(DateTime::MaxTicks, DateTimeKind::Utc), DateTime::MaxTicks | UtcBit},
    {"UTC+02", DateTime(Y2000, DateTimeKind::Local), Y2000 - 2 * Hour + LocalBit},
    {"UTC-05", DateTime(Y2000, DateTimeKind::Local), Y2000 + 5 * Hour + LocalBit},
    // Local instants at the limits: the UTC ticks fall outside the range and wrap or overhang.
    {"UTC+02", DateTime(0, DateTimeKind::Local), Ceiling - 2 * Hour + LocalBit},
    {"UTC-05", DateTime(DateTime::MaxTicks, DateTimeKind::Local), DateTime::MaxTicks + 5 * Hour + LocalBit},
    // Berlin in winter (UTC+1) and summer (UTC+2).
    {"Europe/Berlin", Local(2000, 1, 1, 0, 0, 0), Y2000 - Hour + LocalBit},
    {"Europe/Berlin", Local(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 10, 0, 0).Ticks() + LocalBit},
    // The spring change on 2024-03-31: 02:00 CET became 03:00 CEST.
    {"Europe/Berlin", Local(2024, 3, 31, 1, 59, 59), DateTime(2024, 3, 31, 0, 59, 59).Ticks() + LocalBit},
    {"Europe/Berlin", Local(2024, 3, 31, 3, 0, 0), DateTime(2024, 3, 31, 1, 0, 0).Ticks() + LocalBit},
    // The autumn change on 2024-10-27: 03:00 CEST became 02:00 CET; the repeated hour counts as standard time.
    {"Europe/Berlin", Local(2024, 10, 27, 1, 59, 59), DateTime(2024, 10, 26, 23, 59, 59).Ticks() + LocalBit},
    {"Europe/Berlin", Local(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0).Ticks() + LocalBit},
    {"Europe/Berlin", Local(2024, 10, 27, 3, 0, 0), DateTime(2024, 10, 27, 2, 0, 0).Ticks() + LocalBit},
};

TEST(BinaryFormTest, MatchesKnownFormsAndReadsBack) {
    for (const auto& c : BinaryCases) {
        const ScopedLocalZone zone(ZoneNamed(c.zone));
        EXPECT_EQ(c.value.ToBinary(), c.binary) << c.zone << " " << c.value;
        const DateTime back = DateTime::FromBinary(c.binary);
        EXPECT_EQ(back, c.value) << c.zone << " " << c.value;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.zone << " " << c.value;
    }
}

TEST(BinaryFormTest, LocalFormsAreNegative) {
    const ScopedLocalZone zone(ZoneNamed("Europe/Berlin"));
    EXPECT_LT(Local(2024, 7, 1, 12, 0, 0).ToBinary(), 0);
}

TEST(BinaryFormTest, SkippedLocalHourReadsBackAsTheSameInstantAfterTheChange) {
    const ScopedLocalZone zone(ZoneNamed("Europe/Berlin"));
    // 02:30 does not exist on 2024-03-31; it takes the winter offset, i.e. 01:30 UTC = 03:30 CEST.
    const std::int64_t binary = Local(2024, 3, 31, 2, 30, 0).ToBinary();
    EXPECT_EQ(binary, DateTime(2024, 3, 31, 1, 30, 0).Ticks() + LocalBit);
    EXPECT_EQ(DateTime::FromBinary(binary), Local(2024, 3, 31, 3, 30, 0));
}

TEST(BinaryFormTest, LocalFormWrittenInOneZoneReadsAsTheSameInstantInAnother) {
    std::int64_t binary = 0;
    {
        const ScopedLocalZone zone(ZoneNamed("Europe/Berlin"));
        binary = Local(2024, 7, 1, 12, 0, 0).ToBinary();
    }
    const ScopedLocalZone zone(ZoneNamed("UTC-05"));
    EXPECT_EQ(DateTime::FromBinary(binary), Local(2024, 7, 1, 5, 0, 0));
}

TEST(BinaryFormTest, FormsOutsideTheRangeAreRejected) {
    const ScopedLocalZone zone(ZoneNamed("UTC-05"));
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), ArgumentError);
    EXPECT_THROW(DateTime::FromBinary((DateTime::MaxTicks + 1) | UtcBit), ArgumentError);
    // The minimum date written as local in UTC+2 falls before year 1 in UTC-5.
    EXPECT_THROW(DateTime::FromBinary(Ceiling - 2 * Hour + LocalBit), ArgumentError);
}

}  // namespace
}  // namespace engine
