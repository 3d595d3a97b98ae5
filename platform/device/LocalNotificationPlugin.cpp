/*
 * Ties the current notification plugin to the frame loop, defines its registry slot and works out
 * what a recorder still has scheduled. The extension adds a delivery system to an engine, and that
 * system passes each SampleInput on to the plugin.
 */
#include "platform/device/LocalNotificationPlugin.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {

// Every engine's frames show the current plugin's due notifications.
class NotificationDelivery final : public EngineSystem {
public:
    // The plugin is looked up anew each time, so one installed later takes over at once.
    void SampleInput(Engine&) override { LocalNotificationPlugin::Instance().DeliverDue(); }
};

void InstallDelivery(Engine& engine) { engine.AddSystem(std::make_shared<NotificationDelivery>()); }
[[maybe_unused]] const bool installed = (Engine::AddExtension(&InstallDelivery), true);

}  // namespace

DROPSTEP_DEVICE_SLOT(LocalNotificationPlugin, NotificationRecorder)

std::string_view NotificationIconName(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::Bell:
            return "Bell";
        case NotificationIcon::Star:
            return "Star";
        case NotificationIcon::Heart:
            return "Heart";
        case NotificationIcon::Gift:
            return "Gift";
    }
    // A value outside the enumeration reads as the default icon.
    return "Bell";
}

std::vector<NotificationRequest> NotificationRecorder::Scheduled() const {
    std::vector<NotificationRequest> scheduled;
    // Replays the calls in order: send A, cancel all, send B leaves only B.
    for (const Call& call : calls_) {
        if (call.cancelAll)
            scheduled.clear();
        else
            scheduled.push_back(call.request);
    }
    return scheduled;
}

}  // namespace engine
