#pragma once
// The local notification plugin: cancel everything scheduled, or schedule a notification
// with the application's icon. The current plugin is an engine registry: a recorder until
// the program installs the desktop plugin (DesktopNotifications), whose schedule lives in
// the data folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/device/DeviceRegistry.h"
#include "platform/time/TimeSpan.h"

namespace engine {

// The plugin's small icons; the first is the default.
enum class NotificationIcon : std::int32_t { Bell, Star, Heart, Gift };
std::string_view NotificationIconName(NotificationIcon icon);

struct NotificationRequest {
    TimeSpan delay;  // from now to the first showing
    std::string title;
    std::string message;
    Color smallIconColor = Color::White();
    NotificationIcon smallIcon = NotificationIcon::Bell;
    bool silent = false;
    TimeSpan repeatInterval;  // zero: shown once
    friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

class NotificationRecorder;

// The registry's default is a recorder: the desktop plugin touches the data folder, so the
// program installs it itself.
class LocalNotificationPlugin : public DeviceRegistry<LocalNotificationPlugin, NotificationRecorder> {
public:
    virtual ~LocalNotificationPlugin() = default;

    virtual void CancelAll() = 0;
    virtual void SendWithAppIcon(const NotificationRequest& request) = 0;
    // Shows what has come due; the frame loop calls it once a frame.
    virtual void DeliverDue() {}
};

// Keeps every call, in order.
class NotificationRecorder final : public LocalNotificationPlugin {
public:
    struct Call {
        bool cancelAll = false;       // a cancel-all, else a send
        NotificationRequest request;  // of a send
    };
    void CancelAll() override { calls_.push_back({true, {}}); }
    void SendWithAppIcon(const NotificationRequest& request) override { calls_.push_back({false, request}); }
    const std::vector<Call>& Calls() const { return calls_; }
    // The sends since the last cancel-all.
    std::vector<NotificationRequest> Scheduled() const;
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

DROPSTEP_DEVICE_SLOT_DECLARATION(LocalNotificationPlugin, NotificationRecorder);

}  // namespace engine
