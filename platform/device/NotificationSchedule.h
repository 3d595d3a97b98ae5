#pragma once
// The desktop's scheduled notifications, kept as JSON in a file of the data folder so they
// outlive the program. A file that cannot be read as a schedule is moved aside (".bad") and
// logged, never overwritten, and the schedule starts empty.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/LocalNotificationPlugin.h"
#include "platform/time/DateTime.h"

namespace engine {

struct ScheduledNotification {
    std::int64_t id = 0;
    DateTime fireTime;            // UTC
    NotificationRequest request;  // its delay is not kept: the fire time takes its place
};

class NotificationSchedule {
public:
    static constexpr const char* FileName = "notifications.json";

    // Reads the schedule at `file`; none there is an empty schedule.
    explicit NotificationSchedule(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }
    const std::vector<ScheduledNotification>& Entries() const { return entries_; }
    // The earliest fire time; none when empty.
    const ScheduledNotification* Next() const;

    // Each change is written to the file at once (a failed write is logged). Add throws
    // ArgumentOutOfRangeError for a negative repeat interval or a fire time past the calendar.
    void Add(const NotificationRequest& request, DateTime utcNow);
    void Clear();
    // Takes what is due at `utcNow`: a one-shot leaves the schedule, a repeating one moves to
    // its first time after now.
    std::vector<ScheduledNotification> TakeDue(DateTime utcNow);

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::vector<ScheduledNotification> entries_;
};

// "2026-12-25 12:00:00  every 1 d  Dropstep: 12:00 alert. Repeat every day.", with the fire
// time in the local zone, one line per entry in fire-time order; a line saying none are
// scheduled otherwise.
void ListNotifications(const NotificationSchedule& schedule, std::ostream& out);

}  // namespace engine
