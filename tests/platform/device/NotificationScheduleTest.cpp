// The desktop's notification plugin: a schedule in the data folder that outlives the
// program, shown as toasts when due by the engine's wall clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/Objects.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/Toast.h"
#include "platform/serialize/TextFiles.h"
#include "platform/time/TimeServices.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DesktopNotifications;
using engine::NotificationRequest;
using engine::TimeSpan;

class NotificationScheduleTest : public testing_support::EngineTest {
protected:
    // The installed plugin is shared by the whole process, so it is cleared both here and in the
    // destructor to keep one test's plugin out of the next. Removing the folder makes each test
    // begin without a schedule file.
    NotificationScheduleTest() {
        std::filesystem::remove_all(folder);
        engine::LocalNotificationPlugin::SetInstance(nullptr);
    }
    ~NotificationScheduleTest() override { engine::LocalNotificationPlugin::SetInstance(nullptr); }

    // Builds a new plugin over the same folder and installs it in place of the former one. Calling
    // it again therefore acts as a restart of the program: what the new plugin knows has to come
    // from the schedule file.
    std::shared_ptr<DesktopNotifications> Start() {
        auto plugin = std::make_shared<DesktopNotifications>(folder, DesktopNotifications::SystemService::Skip);
        engine::LocalNotificationPlugin::SetInstance(plugin);
        return plugin;
    }
    // The delay counts from the wall clock at the moment of sending. A zero repeat interval, the
    // default, means the notification is shown once.
    static NotificationRequest Request(std::string message, TimeSpan delay, TimeSpan repeat = TimeSpan()) {
        NotificationRequest request;
        request.title = "Dropstep";
        request.message = std::move(message);
        request.delay = delay;
        request.repeatInterval = repeat;
        request.smallIconColor = {1, 0, 0, 1};
        return request;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> messages;
        for (const auto& toast : engine::FindAllInScenes<engine::Toast>()) messages.push_back(toast->Message());
        return messages;
    }
    // The clock moves first and a frame follows, because due notifications are shown while a frame
    // runs. In the opposite order the frame would still see the old time.
    void Advance(TimeSpan span) {
        clock->Advance(span);
        StepFrames(1);
    }

    const std::filesystem::path folder = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "notifications" /
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Starts every test at 10:00 UTC on 24 December 2026, the time from which the expected fire
    // times are worked out. It must stay declared before clockGuard, since members are initialised
    // in the order of declaration.
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(DateTime(2026, 12, 24, 10, 0, 0, DateTimeKind::Utc));
    engine::ScopedWallClock clockGuard{clock};
    // With a zero offset, local time equals UTC unless a test sets another zone.
    engine::ScopedLocalZone zoneGuard{std::make_shared<engine::FixedOffsetTimeZone>(TimeSpan(), "UTC")};
};

TEST_F(NotificationScheduleTest, TheScheduleSurvivesARestart) {
    Start()->SendWithAppIcon(Request("soon", TimeSpan::FromMinutes(30)));
    // The second plugin has to load "soon" before it adds "daily" and saves; otherwise the third
    // would find a single entry.
    Start()->SendWithAppIcon(Request("daily", TimeSpan::FromHours(2), TimeSpan::FromDays(1)));
    const auto restarted = Start();
    ASSERT_EQ(restarted->Schedule().Entries().size(), 2u);
    const auto& daily = restarted->Schedule().Entries()[1];
    auto expected = Request("daily", TimeSpan::FromHours(2), TimeSpan::FromDays(1));
    expected.delay = TimeSpan();  // the fire time takes its place
    EXPECT_EQ(daily.request, expected);
    // Sent at 10:00 with a delay of two hours, so due at 12:00. The stored time is absolute and
    // does not shift with a restart.
    EXPECT_EQ(daily.fireTime, DateTime(2026, 12, 24, 12, 0, 0, DateTimeKind::Utc));
}

TEST_F(NotificationScheduleTest, ADueNotificationShowsAsAToastOnceAndARepeatingOneMovesOn) {
    const auto plugin = Start();
    plugin->SendWithAppIcon(Request("soon", TimeSpan::FromMinutes(30)));
    plugin->SendWithAppIcon(Request("hourly", TimeSpan::FromHours(1), TimeSpan::FromHours(1)));
    // Stops at 10:29, one minute early. The next step reaches 10:30 exactly, and a notification
    // whose time equals the clock already counts as due.
    Advance(TimeSpan::FromMinutes(29));
    EXPECT_TRUE(Toasts().empty());
    Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Dropstep: soon"});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Notification: Dropstep: soon"));
    // Missed showings of the repeating one are not made up: one toast, next in an hour.
    Advance(TimeSpan::FromMinutes(149));
    ASSERT_EQ(Start()->Schedule().Entries().size(), 1u);
    EXPECT_EQ(Start()->Schedule().Entries()[0].fireTime, DateTime(2026, 12, 24, 13, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(log->Count(engine::LogLevel::Info, "Notification: Dropstep: hourly"), 1u);
}

TEST_F(NotificationScheduleTest, ToastsStackAndGoAwayAfterTheirTime) {
    engine::Toast::Show("first");
    engine::Toast::Show("second");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"first", "second"}));
    // Turns the display time into frames at 60 a second and adds two to get past the end.
    StepFrames(static_cast<int>(engine::Toast::ShowSeconds * 60) + 2);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(NotificationScheduleTest, ARequestThatCannotBeScheduledIsRefusedAndTheScheduleKept) {
    const auto plugin = Start();
    plugin->SendWithAppIcon(Request("soon", TimeSpan::FromMinutes(30)));
    EXPECT_THROW(plugin->SendWithAppIcon(Request("backwards", TimeSpan(), TimeSpan::FromHours(-1))),
                 engine::ArgumentOutOfRangeError);
    // Five million days are more than 13,000 years, a fire time too far ahead to be accepted.
    EXPECT_THROW(plugin->SendWithAppIcon(Request("never", TimeSpan::FromDays(5'000'000))),
                 engine::ArgumentOutOfRangeError);
    // Counts through a new plugin, which shows that the refused requests did not reach the file
    // either.
    EXPECT_EQ(Start()->Schedule().Entries().size(), 1u);
}

TEST_F(NotificationScheduleTest, CancelAllEmptiesTheScheduleFile) {
    const auto plugin = Start();
    plugin->SendWithAppIcon(Request("soon", TimeSpan::FromMinutes(30)));
    plugin->CancelAll();
    EXPECT_TRUE(Start()->Schedule().Entries().empty());
}

TEST_F(NotificationScheduleTest, AnUnreadableScheduleIsKeptAsideAndLogged) {
    const auto file = folder / engine::NotificationSchedule::FileName;
    // This is well-formed JSON, but the title is a number where text belongs, so it is the content
    // that makes loading fail.
    const std::string broken = R"({"notifications": [{"id": 1, "title": 5}]})";
    std::filesystem::create_directories(folder);
    engine::serialize::WriteTextFile(file, broken);
    // The broken file must be in place before the plugin is made. Loading it gives an empty
    // schedule instead of an exception, and the original text stays available under the .bad name.
    EXPECT_TRUE(Start()->Schedule().Entries().empty());
    EXPECT_EQ(engine::serialize::ReadTextFile(folder / "notifications.json.bad"), broken);
    EXPECT_FALSE(log->Texts(engine::LogLevel::Error).empty());
}

TEST_F(NotificationScheduleTest, TheListingGivesLocalFireTimesInOrder) {
    const auto plugin = Start();
    // Sent first but due last: 14:00 UTC against 12:00 UTC for "daily", so the listing has to sort
    // by time.
    plugin->SendWithAppIcon(Request("later", TimeSpan::FromHours(4)));
    plugin->SendWithAppIcon(Request("daily", TimeSpan::FromHours(2), TimeSpan::FromDays(1)));
    // Set after both requests were sent, so it affects the printing and not the stored times. One
    // hour is added, which turns 12:00 into 13:00 and 14:00 into 15:00.
    const engine::ScopedLocalZone berlin(std::make_shared<engine::FixedOffsetTimeZone>(TimeSpan::FromHours(1), "CET"));
    std::ostringstream out;
    engine::ListNotifications(plugin->Schedule(), out);
    EXPECT_EQ(out.str(),
              "2026-12-24 13:00:00  every 1 d  Dropstep: daily\n"
              "2026-12-24 15:00:00  once  Dropstep: later\n");
}

}  // namespace
