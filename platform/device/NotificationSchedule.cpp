/*
 * Keeps the scheduled notifications in memory and mirrors them in a JSON file. The constructor
 * loads that file; Add, Clear and a TakeDue that found something write the whole list back. Fire
 * times are held in UTC and become local time only in the printed list. Reading and writing
 * problems are logged, so the schedule goes on working from memory.
 */
#include "platform/device/NotificationSchedule.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/serialize/TextFiles.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Compares with the names NotificationIconName writes. A new icon must join this list too, or a
// file that mentions it will not load.
NotificationIcon IconNamed(const std::string& name) {
    for (auto icon : {NotificationIcon::Bell, NotificationIcon::Star, NotificationIcon::Heart, NotificationIcon::Gift})
        if (NotificationIconName(icon) == name) return icon;
    throw std::invalid_argument("unknown icon \"" + name + "\"");
}

Json ToJson(const ScheduledNotification& entry) {
    const NotificationRequest& r = entry.request;
    const Color c = r.smallIconColor;
    // The delay is left out because the fire time already contains it. Times and intervals are
    // stored as whole ticks, so they come back without rounding.
    return Json{{"id", entry.id},
                {"fireUtcTicks", entry.fireTime.Ticks()},
                {"title", r.title},
                {"message", r.message},
                {"smallIconColor", {c.r, c.g, c.b, c.a}},
                {"smallIcon", NotificationIconName(r.smallIcon)},
                {"silent", r.silent},
                {"repeatTicks", r.repeatInterval.Ticks()}};
}

// Throws std::exception (a JSON type error, an invalid argument) for an entry of another shape.
ScheduledNotification FromJson(const Json& json) {
    ScheduledNotification entry;
    entry.id = json.at("id").get<std::int64_t>();
    entry.fireTime = DateTime(json.at("fireUtcTicks").get<std::int64_t>(), DateTimeKind::Utc);
    NotificationRequest& r = entry.request;
    r.title = json.at("title").get<std::string>();
    r.message = json.at("message").get<std::string>();
    const auto color = json.at("smallIconColor").get<std::vector<float>>();
    // Checked before the components are read by index below.
    if (color.size() != 4) throw std::invalid_argument("smallIconColor needs 4 components");
    r.smallIconColor = {color[0], color[1], color[2], color[3]};
    r.smallIcon = IconNamed(json.at("smallIcon").get<std::string>());
    r.silent = json.at("silent").get<bool>();
    r.repeatInterval = TimeSpan(json.at("repeatTicks").get<std::int64_t>());
    // TakeDue moves the fire time forward by whole intervals, which works only with a positive
    // one; zero stands for a single showing.
    if (r.repeatInterval < TimeSpan()) throw std::invalid_argument("repeatTicks must not be negative");
    return entry;
}

std::string LocalTimeText(DateTime utc) {
    const DateTime local = utc.ToLocalTime();
    // The usual text, such as "2024-05-01 08:30:00", takes 19 characters and the terminator;
    // snprintf cuts anything longer than the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                  local.Hour(), local.Minute(), local.Second());
    return text;
}

// Uses the largest unit that divides the interval evenly: 7200 s gives "every 2 h", but 5400 s
// gives "every 90 min".
std::string IntervalText(TimeSpan interval) {
    if (interval == TimeSpan()) return "once";
    const std::int64_t seconds = interval.Ticks() / TimeSpan::TicksPerSecond;
    if (seconds % 86400 == 0) return "every " + std::to_string(seconds / 86400) + " d";
    if (seconds % 3600 == 0) return "every " + std::to_string(seconds / 3600) + " h";
    if (seconds % 60 == 0) return "every " + std::to_string(seconds / 60) + " min";
    return "every " + std::to_string(seconds) + " s";
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void NotificationSchedule::Load() {
    std::error_code missing;
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // having no file.
    if (!std::filesystem::exists(file_, missing)) return;
    try {
        const Json document = Json::parse(serialize::ReadTextFile(file_));
        // Entries gather in a separate list first, so one bad entry leaves the schedule empty and
        // not half filled.
        std::vector<ScheduledNotification> read;
        for (const Json& entry : document.at("notifications")) read.push_back(FromJson(entry));
        entries_ = std::move(read);
    } catch (const std::exception& e) {
        // The unreadable file is moved aside because the next Save would otherwise overwrite it.
        std::filesystem::path aside = file_;
        aside += ".bad";
        std::error_code error;
        std::filesystem::rename(file_, aside, error);
        Log::Error("The notification schedule " + file_.string() + " is unreadable (" + e.what() + "); kept as " +
                   aside.string() + ", starting empty");
    }
}

// A failed write leaves the previous file whole; the schedule in memory stays as it is.
void NotificationSchedule::Save() const {
    // An explicit array makes an empty schedule appear as [] and not as null.
    Json list = Json::array();
    for (const auto& entry : entries_) list.push_back(ToJson(entry));
    try {
        std::filesystem::create_directories(file_.parent_path());
        serialize::WriteTextFile(file_, Json{{"notifications", list}}.dump(2) + "\n");
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot write the notification schedule: ") + e.what());
    }
}

const ScheduledNotification* NotificationSchedule::Next() const {
    const auto next = std::min_element(entries_.begin(), entries_.end(),
                                       [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    // Of equal times the entry stored first wins. The pointer leads into the list, so Add, Clear
    // or TakeDue can make it invalid.
    return next == entries_.end() ? nullptr : &*next;
}

void NotificationSchedule::Add(const NotificationRequest& request, DateTime utcNow) {
    if (request.repeatInterval < TimeSpan()) throw ArgumentOutOfRangeError("a repeat interval must not be negative");
    // One above the highest identifier in the list: 1 and 4 give 5. An empty list starts at 1
    // again, so identifiers are unique only among the entries held now.
    std::int64_t id = 1;
    for (const auto& entry : entries_) id = std::max(id, entry.id + 1);
    ScheduledNotification entry{id, utcNow + request.delay, request};
    // The delay is now part of the fire time. Clearing it makes the entry equal to the one read
    // back from the file.
    entry.request.delay = TimeSpan();
    entries_.push_back(std::move(entry));
    Save();
}

void NotificationSchedule::Clear() {
    entries_.clear();
    Save();
}

// Returns what is due in stored order and updates the list in the same pass: single showings leave
// it, repeating ones move to their next time.
std::vector<ScheduledNotification> NotificationSchedule::TakeDue(DateTime utcNow) {
    std::vector<ScheduledNotification> due;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->fireTime > utcNow) {
            ++it;
            continue;
        }
        // Copied before the fire time changes, so the caller sees the time the showing was due.
        due.push_back(*it);
        const TimeSpan interval = it->request.repeatInterval;
        if (interval == TimeSpan()) {
            it = entries_.erase(it);
            continue;
        }
        // Showings missed while the program was closed are not made up one by one; a
        // repetition that would pass the end of the calendar ends.
        const std::int64_t missed = (utcNow - it->fireTime).Ticks() / interval.Ticks() + 1;
        // Dividing the remaining ticks avoids the overflow that multiplying first could cause.
        if (missed > (DateTime::MaxTicks - it->fireTime.Ticks()) / interval.Ticks()) {
            it = entries_.erase(it);
            continue;
        }
        // An hourly entry due at 8:00 and taken at 10:30 has missed = 2 + 1 = 3, so it is shown
        // once and fires next at 11:00. The added one puts the new time after utcNow even when the
        // two were equal.
        it->fireTime = DateTime(it->fireTime.Ticks() + missed * interval.Ticks(), DateTimeKind::Utc);
        ++it;
    }
    // One write covers all changes of the pass, and a call that finds nothing due leaves the file
    // alone.
    if (!due.empty()) Save();
    return due;
}

void ListNotifications(const NotificationSchedule& schedule, std::ostream& out) {
    // Sorting works on a copy, so the schedule keeps its own order.
    std::vector<ScheduledNotification> entries = schedule.Entries();
    if (entries.empty()) {
        out << "No notifications are scheduled (" << schedule.File().string() << ")\n";
        return;
    }
    // Entries with the same fire time stay in the order they were stored.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (const auto& entry : entries)
        out << LocalTimeText(entry.fireTime) << "  " << IntervalText(entry.request.repeatInterval) << "  "
            << entry.request.title << ": " << entry.request.message << "\n";
}

}  // namespace engine
