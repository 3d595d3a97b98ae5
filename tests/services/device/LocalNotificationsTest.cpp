// Scheduling by delay and by time of day: the night rule, the next occurrence of a time of
// day, the repeat intervals, at fixed moments and across daylight-saving changes.
#include <gtest/gtest.h>

#include "platform/device/LocalNotificationPlugin.h"
#include "platform/time/IcuTimeZone.h"
#include "platform/time/TimeServices.h"
#include "services/device/LocalNotifications.h"

namespace {

using Corvane::Utils::LocalNotifications;
using Corvane::Utils::NotificationRepeatPeriod;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Exposes the interval table.
class OpenNotifications : public LocalNotifications {
public:
    using LocalNotifications::RepeatPeriodTOTimeSpan;
};

// The default zone is a fixed UTC+2, so results do not depend on the machine. The clock is
// declared before its guard because members are built in that order and the guard takes the clock.
class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() { recorder = engine::LocalNotificationPlugin::Install<engine::NotificationRecorder>(); }
    ~LocalNotificationsTest() override { engine::LocalNotificationPlugin::SetInstance(nullptr); }

    // Sets the clock to a local wall-clock time of the installed zone.
    void At(int year, int month, int day, int hour, int minute = 0) {
        // The conversion uses the zone installed at this moment, so a test that changes the zone
        // must call InZone first. In the default zone 10:00 is stored as 08:00 UTC.
        clock->Set(DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime());
    }
    void InZone(const char* id) {
        const auto zone = engine::IcuTimeZone::Create(id);
        // An id that yields no zone stops here, before a null zone is installed.
        ASSERT_NE(zone, nullptr) << id;
        engine::TimeServices::SetLocalZone(zone);
    }
    // The delays of what was sent, in hours.
    std::vector<double> SentHours() const {
        std::vector<double> hours;
        // The hours are compared exactly: 60 s / 3600.0 and 1.0 / 60 are the same quotient and
        // round to the same double.
        for (const auto& request : recorder->Scheduled()) hours.push_back(request.delay.TotalSeconds() / 3600.0);
        return hours;
    }

    std::shared_ptr<engine::NotificationRecorder> recorder;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(DateTime(2026, 6, 1));
    engine::ScopedWallClock clockGuard{clock};
    engine::ScopedLocalZone zoneGuard{std::make_shared<engine::FixedOffsetTimeZone>(TimeSpan::FromHours(2), "UTC+2")};
    LocalNotifications notifications;
};

TEST_F(LocalNotificationsTest, InTimeWaitsForTheNextOccurrenceOfTheTimeOfDay) {
    struct Case {
        int hour, minute;
        double expectedHours;
    };
    // From 10:00 noon is 2 hours away; from 13:00 it has passed, so the next one is 23 hours away.
    // At exactly 12:00 the answer is a full 24 hours and not zero, so a reminder does not fire at
    // the moment it is set.
    for (const Case c : {Case{10, 0, 2}, Case{13, 0, 23}, Case{12, 0, 24}, Case{11, 59, 1.0 / 60}, Case{0, 0, 12}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // The recorder gathers requests across cases, so without this the later cases would see
        // the earlier delays too.
        recorder->Clear();
        At(2026, 6, 1, c.hour, c.minute);
        notifications.InTime("Dropstep", "noon", TimeSpan::FromHours(12), NotificationRepeatPeriod::Day);
        EXPECT_EQ(SentHours(), std::vector<double>{c.expectedHours});
    }
}

// The rule looks at the time of showing, not of sending: 22:00 + 4 h is dropped although it is
// sent in the evening. A repeating notification is exempt.
TEST_F(LocalNotificationsTest, OneShotsThatWouldShowAtNightAreDropped) {
    struct Case {
        const char* name;
        int hour;
        TimeSpan after;
        NotificationRepeatPeriod repeat;
        bool scheduled;
    };
    // The 07:59 and 08:00 rows pin the end of the night: 299 minutes after 03:00 is still night,
    // 300 minutes is not. The start is only bracketed, since 22:30 is allowed and 02:00 is not.
    // The last row casts 3, a value outside the interval table, and is kept at 03:00, so the
    // exemption depends on the period not being None rather than on its having an interval.
    const Case cases[] = {
        {"22:00 + 4 h shows at 02:00", 22, TimeSpan::FromHours(4), NotificationRepeatPeriod::None, false},
        {"22:00 + 30 min shows at 22:30", 22, TimeSpan::FromMinutes(30), NotificationRepeatPeriod::None, true},
        {"03:00 daily is kept though it starts at night", 3, TimeSpan(), NotificationRepeatPeriod::Day, true},
        {"03:00 + 4 h 59 min shows at 07:59", 3, TimeSpan::FromMinutes(299), NotificationRepeatPeriod::None, false},
        {"03:00 + 5 h shows at 08:00", 3, TimeSpan::FromHours(5), NotificationRepeatPeriod::None, true},
        {"a period outside the table is no None", 3, TimeSpan(), static_cast<NotificationRepeatPeriod>(3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        At(2026, 6, 1, c.hour);
        notifications.Send("Dropstep", "text", c.after, c.repeat);
        EXPECT_EQ(recorder->Scheduled().size(), c.scheduled ? 1u : 0u);
    }
}

// Compares the whole request, so a change to the icon, its colour or the silent flag shows up here
// as well as one to the delay. The notification would show at 14:00, clear of the night rule, and
// Week becomes an interval of 7 days.
TEST_F(LocalNotificationsTest, ASendCarriesTheAppIconRequestAsTheTemplateSetsIt) {
    At(2026, 6, 1, 10);
    notifications.Send("Dropstep", "Alert shows after 4 hours", TimeSpan::FromHours(4), NotificationRepeatPeriod::Week);
    engine::NotificationRequest expected;
    expected.delay = TimeSpan::FromHours(4);
    expected.title = "Dropstep";
    expected.message = "Alert shows after 4 hours";
    expected.smallIconColor = {1, 0, 0, 1};
    expected.smallIcon = engine::NotificationIcon::Bell;
    expected.silent = false;
    expected.repeatInterval = TimeSpan::FromDays(7);
    EXPECT_EQ(recorder->Scheduled(), std::vector<engine::NotificationRequest>{expected});
}

TEST(RepeatPeriodTest, EachPeriodHasItsIntervalAndOtherValuesNone) {
    OpenNotifications notifications;
    // Intervals are fixed lengths, not calendar steps: 8 is 30 days and 4 is 365 days whatever the
    // date. The values look like flags but do not combine: 12 is 4 + 8 and gives an empty
    // interval, not 395 days. Unlisted and negative values give the empty interval too.
    const std::pair<std::int32_t, TimeSpan> table[] = {
        {0, TimeSpan()},
        {4, TimeSpan::FromDays(365)},
        {8, TimeSpan::FromDays(30)},
        {16, TimeSpan::FromDays(1)},
        {32, TimeSpan::FromHours(1)},
        {64, TimeSpan::FromMinutes(1)},
        {128, TimeSpan::FromSeconds(1)},
        {256, TimeSpan::FromDays(7)},
        {2048, TimeSpan::FromDays(91)},
        {1, TimeSpan()},
        {12, TimeSpan()},
        {512, TimeSpan()},
        {1024, TimeSpan()},
        {-16, TimeSpan()},
    };
    for (const auto& [value, interval] : table) {
        SCOPED_TRACE(value);
        EXPECT_EQ(notifications.RepeatPeriodTOTimeSpan(static_cast<NotificationRepeatPeriod>(value)), interval);
    }
}

// Clocks go forward in Berlin on 2026-03-29 at 02:00 and back on 2026-10-25 at 03:00. The
// delays are real durations, so the notifications show at the local times asked for.
TEST_F(LocalNotificationsTest, AcrossDaylightSavingChangesTheDelaysAreRealDurations) {
    // Must come before At, which converts through the installed zone.
    InZone("Europe/Berlin");
    struct Case {
        const char* name;
        int month, day, hour, minute;
        double expectedHours;
    };
    // On the spring night 01:00 to 02:00 is one hour and 03:00 to 12:00 is nine, so noon is 10
    // hours away and not 11. In autumn the hour from 02:00 to 03:00 passes twice, so the 11 hours
    // on the clock last 12. From 13:00 the day before, the usual 23 hours become 22 and 24.
    const Case cases[] = {
        {"01:00 before the spring change, noon comes after 10 hours", 3, 29, 1, 0, 10},
        {"13:00 the day before the spring change, next noon after 22 hours", 3, 28, 13, 0, 22},
        {"01:00 before the autumn change, noon comes after 12 hours", 10, 25, 1, 0, 12},
        {"13:00 the day before the autumn change, next noon after 24 hours", 10, 24, 13, 0, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        At(2026, c.month, c.day, c.hour, c.minute);
        notifications.InTime("Dropstep", "noon", TimeSpan::FromHours(12), NotificationRepeatPeriod::Day);
        // Stops on a mismatch, so that the request at index 0 below exists.
        ASSERT_EQ(SentHours(), std::vector<double>{c.expectedHours});
        // Adds the delay in UTC and converts afterwards, which shows independently of the expected
        // hours that the notification lands on local noon.
        const DateTime shows = (clock->UtcNow() + recorder->Scheduled()[0].delay).ToLocalTime();
        EXPECT_EQ(shows.Hour(), 12);
    }
}

// 00:30 + 7 h on the night of the spring change is 08:30 on the clock, a daytime hour.
TEST_F(LocalNotificationsTest, TheNightRuleReadsTheClockAtTheRealFireTime) {
    InZone("Europe/Berlin");
    At(2026, 3, 29, 0, 30);
    // Adding 7 hours to the local clock reading would give 07:30 and drop the notification; it is
    // kept because the hour is read after the real duration has passed. The repeat argument is
    // left out, and the dropped send below shows that the default falls under the night rule.
    notifications.Send("Dropstep", "morning", TimeSpan::FromHours(7));
    EXPECT_EQ(recorder->Scheduled().size(), 1u);
    recorder->Clear();
    notifications.Send("Dropstep", "early", TimeSpan::FromHours(6));  // 07:30 on the clock
    EXPECT_TRUE(recorder->Scheduled().empty());
}

// InTime goes through the virtual Send, so a derived class sees the computed delay.
TEST_F(LocalNotificationsTest, InTimeSendsThroughTheVirtualSend) {
    // Overrides Send without calling the base, so nothing reaches the plugin by that route. The
    // recorder staying empty then proves that InTime does not send by another way.
    struct Spy : LocalNotifications {
        std::vector<TimeSpan> delays;
        void Send(const std::string&, const std::string&, TimeSpan afterTime, NotificationRepeatPeriod) override {
            delays.push_back(afterTime);
        }
    } spy;
    At(2026, 6, 1, 10);
    spy.InTime("Dropstep", "noon", TimeSpan::FromHours(12));
    EXPECT_EQ(spy.delays, std::vector<TimeSpan>{TimeSpan::FromHours(2)});
    EXPECT_TRUE(recorder->Calls().empty());
}

}  // namespace
