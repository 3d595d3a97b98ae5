#pragma once
// Schedules local notifications through the notification plugin: one after a delay, or one
// at the next occurrence of a time of day, optionally repeating. A one-shot notification
// that would show during the night (a local hour below 8) is not scheduled.
//
// Times are instants: the fire time is the local time of the instant `afterTime` from now,
// and the delay to a time of day is measured between instants, so a daylight-saving change
// in between moves neither.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/time/TimeSpan.h"
#include "services/device/NotificationRepeatPeriod.h"

namespace Corvane::Utils {

class LocalNotifications {
public:
    // The first local hour at which one-shot notifications may show.
    static constexpr int DAY_START_HOUR = 8;

    virtual ~LocalNotifications() = default;

    // The shared instance, made on first use and kept for the process.
    static LocalNotifications& Instance();

    // Schedules one notification at the next occurrence of `setupSpan` read as a time of day.
    virtual void InTime(const std::string& title, const std::string& text, engine::TimeSpan setupSpan,
                        NotificationRepeatPeriod repeat = NotificationRepeatPeriod::None);

protected:
    // The repeat interval of a period; zero for None and for values outside the table.
    virtual engine::TimeSpan RepeatPeriodTOTimeSpan(NotificationRepeatPeriod repeat);

public:
    // Schedules one notification `afterTime` from now.
    virtual void Send(const std::string& title, const std::string& text, engine::TimeSpan afterTime,
                      NotificationRepeatPeriod repeat = NotificationRepeatPeriod::None);
};

}  // namespace Corvane::Utils
