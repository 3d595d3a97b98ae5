// The three reminders, rescheduled at the first frame, at every pause and resume, and at quit.
#include <gtest/gtest.h>

#include "platform/device/LocalNotificationPlugin.h"
#include "platform/time/TimeServices.h"
#include "services/device/SetupNotifications.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A settable clock and a fixed UTC zone make each delay a plain difference from the hour given to
// StartAt. The recorder is installed before any component exists, so it sees the first frame's
// calls.
class SetupNotificationsTest : public testing_support::EngineTest {
protected:
    SetupNotificationsTest() { recorder = engine::LocalNotificationPlugin::Install<engine::NotificationRecorder>(); }
    ~SetupNotificationsTest() override { engine::LocalNotificationPlugin::SetInstance(nullptr); }

    // The clock is set before the frame is stepped, because the delays are worked out from the
    // time at that frame.
    void StartAt(int hour) {
        clock->Set(DateTime(2026, 6, 1, hour, 0, 0, DateTimeKind::Utc));
        MakeObject("Notifications")->Add<Marlstone::Examples::SetupNotifications>();
        StepFrames(1);
    }
    std::vector<std::string> ScheduledMessages() const {
        std::vector<std::string> messages;
        for (const auto& request : recorder->Scheduled()) messages.push_back(request.message);
        return messages;
    }
    // Each rescheduling begins by cancelling everything, so this count is also the number of times
    // the reminders were set.
    std::size_t CancelCount() const {
        return static_cast<std::size_t>(std::count_if(recorder->Calls().begin(), recorder->Calls().end(),
                                                      [](const auto& c) { return c.cancelAll; }));
    }

    std::shared_ptr<engine::NotificationRecorder> recorder;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(DateTime(2026, 6, 1));
    engine::ScopedWallClock clockGuard{clock};
    engine::ScopedLocalZone zoneGuard{std::make_shared<engine::FixedOffsetTimeZone>(TimeSpan(), "UTC")};
};

TEST_F(SetupNotificationsTest, TheFirstFrameCancelsAndSchedulesTheThreeReminders) {
    StartAt(10);
    // One cancel and three reminders make four calls. The cancel must come first, or it would
    // remove the reminders just set.
    ASSERT_EQ(recorder->Calls().size(), 4u);
    EXPECT_TRUE(recorder->Calls()[0].cancelAll);
    const auto scheduled = recorder->Scheduled();
    EXPECT_EQ(ScheduledMessages(),
              (std::vector<std::string>{"12:00 alert. Repeat every day.", "Alert shows after 30 minutes",
                                        "Alert shows after 4 hours"}));
    EXPECT_EQ(scheduled[0].delay, TimeSpan::FromHours(2));
    EXPECT_EQ(scheduled[0].repeatInterval, TimeSpan::FromDays(1));
    EXPECT_EQ(scheduled[1].delay, TimeSpan::FromMinutes(30));
    EXPECT_EQ(scheduled[2].delay, TimeSpan::FromHours(4));
    for (const auto& request : scheduled) EXPECT_EQ(request.title, "Dropstep");
}

// From 22:00 the 30-minute reminder shows at 22:30 and is kept, while the 4-hour one would show at
// 02:00 and is dropped. The noon reminder repeats and stays.
TEST_F(SetupNotificationsTest, LateInTheEveningTheFourHourReminderIsDropped) {
    StartAt(22);
    EXPECT_EQ(ScheduledMessages(),
              (std::vector<std::string>{"12:00 alert. Repeat every day.", "Alert shows after 30 minutes"}));
}

// The cancel count goes from 1 after the start to 2, 3 and 4. Scheduled still holds three entries
// after several rounds, so it reports what remains since the last cancel and not the whole
// history.
TEST_F(SetupNotificationsTest, PauseResumeAndQuitEachRescheduleFromThatMoment) {
    StartAt(10);
    clock->Advance(TimeSpan::FromHours(1));
    engine->SetPaused(true);
    StepFrames(1);
    EXPECT_EQ(CancelCount(), 2u);
    EXPECT_EQ(recorder->Scheduled()[0].delay, TimeSpan::FromHours(1)) << "noon is an hour away now";
    engine->SetPaused(false);
    StepFrames(1);
    EXPECT_EQ(CancelCount(), 3u);
    EXPECT_EQ(recorder->Scheduled().size(), 3u);
    // No frame is stepped after this: the reminders are already set again when Quit returns.
    engine->Quit();
    EXPECT_EQ(CancelCount(), 4u);
    EXPECT_EQ(recorder->Scheduled().size(), 3u);
}

TEST_F(SetupNotificationsTest, TheTitleIsTheProductName) {
    // Set before the start, because the title is taken when the reminders are scheduled.
    engine->SetProductName("Stairway");
    StartAt(10);
    for (const auto& request : recorder->Scheduled()) EXPECT_EQ(request.title, "Stairway");
}

}  // namespace
