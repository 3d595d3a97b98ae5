/*
 * Keeps scheduled notifications and shows them once their time has come. Requests go into the
 * schedule stamped with the current engine time, and DeliverDue, called regularly, takes out what
 * is due. Each one is logged, shown as a toast and, if a notifier exists, passed to the desktop.
 */
#include "platform/device/DesktopNotifications.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Toast.h"
#include "platform/time/TimeServices.h"

namespace engine {

namespace {
DateTime UtcNow() { return TimeServices::Clock()->UtcNow(); }
}  // namespace

// With Skip the notifier stays null, so delivery stops at the log and the toast.
DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataFolder, SystemService service)
    : schedule_(dataFolder / NotificationSchedule::FileName),
      notifier_(service == SystemService::Use ? std::make_unique<DesktopNotifier>() : nullptr) {}

std::shared_ptr<DesktopNotifications> DesktopNotifications::InstallForDataFolder() {
    auto plugin = std::make_shared<DesktopNotifications>(Application::DataFolder());
    SetInstance(plugin);
    return plugin;
}

void DesktopNotifications::CancelAll() { schedule_.Clear(); }

void DesktopNotifications::SendWithAppIcon(const NotificationRequest& request) { schedule_.Add(request, UtcNow()); }

void DesktopNotifications::DeliverDue() {
    const ScheduledNotification* next = schedule_.Next();
    // Ends the common case early, when nothing is scheduled or the next one lies ahead. A fire
    // time equal to now counts as due.
    if (!next || next->fireTime > UtcNow()) return;
    for (const ScheduledNotification& due : schedule_.TakeDue(UtcNow())) {
        const NotificationRequest& r = due.request;
        Log::Info("Notification: " + r.title + ": " + r.message);
        Toast::Show(r.title + ": " + r.message);
        // The result is ignored, as the toast has already shown the message.
        if (notifier_) notifier_->Notify(Application::ProductName(), r.title, r.message, r.silent);
    }
}

}  // namespace engine
