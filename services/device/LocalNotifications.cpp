/*
 * Turns a time of day or a delay into a request for the notification plugin. InTime converts the
 * time of day into a delay from now and hands it to Send, so both entry points end in the same
 * night check and the same request. Send takes its repeat interval from RepeatPeriodTOTimeSpan.
 * Nothing about a scheduled notification is kept here; the plugin receives the request and this
 * code returns.
 */
#include "services/device/LocalNotifications.h"

#include "platform/device/LocalNotificationPlugin.h"
#include "platform/time/DateTime.h"

namespace Corvane::Utils {

DROPSTEP_REFLECT_ENUM(NotificationRepeatPeriod, "Corvane.Utils.NotificationRepeatPeriod",
                      {{"None", NotificationRepeatPeriod::None},
                       {"Year", NotificationRepeatPeriod::Year},
                       {"Month", NotificationRepeatPeriod::Month},
                       {"Day", NotificationRepeatPeriod::Day},
                       {"Hour", NotificationRepeatPeriod::Hour},
                       {"Minute", NotificationRepeatPeriod::Minute},
                       {"Second", NotificationRepeatPeriod::Second},
                       {"Week", NotificationRepeatPeriod::Week},
                       {"Quarter", NotificationRepeatPeriod::Quarter}});

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

constexpr engine::Color kSmallIconColor{1, 0, 0, 1};

// Local midnight of today plus a time of day, as an instant.
DateTime LocalDayTimeUtc(DateTime localMidnight, TimeSpan timeOfDay) {
    // The sum is a wall-clock reading, so it is marked as local before the conversion; the offset
    // then used is the one in force at that date and time.
    return DateTime::SpecifyKind(localMidnight + timeOfDay, DateTimeKind::Local).ToUniversalTime();
}

}  // namespace

LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications instance;
    return instance;
}

void LocalNotifications::InTime(const std::string& title, const std::string& text, TimeSpan setupSpan,
                                NotificationRepeatPeriod repeat) {
    const DateTime now = DateTime::UtcNow();
    const DateTime today = DateTime::Today();
    const DateTime target = LocalDayTimeUtc(today, setupSpan);
    // A time already reached, even this very instant, moves to tomorrow. At 13:00 a setupSpan of
    // 12 hours gives a delay of 23 hours. The day is added to the local date before converting,
    // not to the instant, so the wall-clock time holds when the clocks change overnight.
    const TimeSpan delay =
        now < target ? target - now : LocalDayTimeUtc(today + TimeSpan::FromDays(1), setupSpan) - now;
    Send(title, text, delay, repeat);
}

TimeSpan LocalNotifications::RepeatPeriodTOTimeSpan(NotificationRepeatPeriod repeat) {
    switch (repeat) {
        case NotificationRepeatPeriod::Year:
            // Year, month and quarter are fixed lengths, not calendar steps: 30 days after 31
            // January is 1 or 2 March.
            return TimeSpan::FromDays(365);
        case NotificationRepeatPeriod::Month:
            return TimeSpan::FromDays(30);
        case NotificationRepeatPeriod::Day:
            return TimeSpan::FromDays(1);
        case NotificationRepeatPeriod::Hour:
            return TimeSpan::FromHours(1);
        case NotificationRepeatPeriod::Minute:
            return TimeSpan::FromMinutes(1);
        case NotificationRepeatPeriod::Second:
            return TimeSpan::FromSeconds(1);
        case NotificationRepeatPeriod::Week:
            return TimeSpan::FromDays(7);
        case NotificationRepeatPeriod::Quarter:
            return TimeSpan::FromDays(91);
        case NotificationRepeatPeriod::None:
            break;
    }
    return TimeSpan();
}

void LocalNotifications::Send(const std::string& title, const std::string& text, TimeSpan afterTime,
                              NotificationRepeatPeriod repeat) {
    const DateTime fireTime = (DateTime::UtcNow() + afterTime).ToLocalTime();
    // The local fire time serves this check alone; the request carries the delay. At 23:50 a
    // one-shot delay of 30 minutes would fire at 00:20, hour 0, and is dropped silently. Repeating
    // requests pass at any hour.
    if (repeat == NotificationRepeatPeriod::None && fireTime.Hour() < DAY_START_HOUR) return;
    engine::NotificationRequest request;
    request.delay = afterTime;
    request.title = title;
    request.message = text;
    request.smallIconColor = kSmallIconColor;
    request.smallIcon = engine::NotificationIcon::Bell;
    request.silent = false;
    request.repeatInterval = RepeatPeriodTOTimeSpan(repeat);
    engine::LocalNotificationPlugin::Instance().SendWithAppIcon(request);
}

}  // namespace Corvane::Utils
