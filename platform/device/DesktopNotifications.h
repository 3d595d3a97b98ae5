#pragma once
// The desktop's local notification plugin: the schedule lives in the data folder, and a
// notification that comes due (checked every frame against the engine's wall clock) shows
// as a toast in the game window and through the desktop's notification service.
#include <filesystem>
#include <memory>

#include "platform/device/DesktopNotifier.h"
#include "platform/device/LocalNotificationPlugin.h"
#include "platform/device/NotificationSchedule.h"

namespace engine {

class DesktopNotifications final : public LocalNotificationPlugin {
public:
    enum class SystemService { Use, Skip };

    // Reads the schedule from `dataFolder`.
    explicit DesktopNotifications(const std::filesystem::path& dataFolder, SystemService service = SystemService::Use);
    // A plugin over the current data folder, installed as the current one.
    static std::shared_ptr<DesktopNotifications> InstallForDataFolder();

    void CancelAll() override;
    void SendWithAppIcon(const NotificationRequest& request) override;
    void DeliverDue() override;

    const NotificationSchedule& Schedule() const { return schedule_; }

private:
    NotificationSchedule schedule_;
    std::unique_ptr<DesktopNotifier> notifier_;
};

}  // namespace engine
