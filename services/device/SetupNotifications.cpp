/*
 * Schedules one daily reminder and two one-shot reminders through LocalNotifications, titled with
 * the product name. Setup clears the plugin first and then calls Repeatable and AfterCloseGame,
 * which can also be called on their own and then only add to what is scheduled.
 */
#include "services/device/SetupNotifications.h"

#include "platform/core/Application.h"
#include "platform/device/LocalNotificationPlugin.h"
#include "platform/reflect/Registration.h"
#include "services/device/LocalNotifications.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(SetupNotifications, "Marlstone.Examples.SetupNotifications", engine::Component) {
    // Setup is reachable by authored calls too, so a button can reschedule the set.
    type.Method<&SetupNotifications::Repeatable>("Repeatable")
        .Method<&SetupNotifications::AfterCloseGame>("AfterCloseGame")
        .Method<&SetupNotifications::Setup>("Setup");
}

using Corvane::Utils::LocalNotifications;
using Corvane::Utils::NotificationRepeatPeriod;
using engine::TimeSpan;

std::string SetupNotifications::GetTitle() const { return engine::Application::ProductName(); }

void SetupNotifications::Repeatable() {
    // Passing a repeat period exempts this reminder from the night check in Send. Called after
    // 12:00, it first fires the next day.
    LocalNotifications::Instance().InTime(GetTitle(), "12:00 alert. Repeat every day.", TimeSpan::FromHours(12),
                                          NotificationRepeatPeriod::Day);
}

void SetupNotifications::AfterCloseGame() {
    LocalNotifications& notifications = LocalNotifications::Instance();
    // Both calls leave the period at None, so the night check applies to each separately: at 21:00
    // the first is set for 21:30, while the second would fall at 01:00 and is dropped.
    notifications.Send(GetTitle(), "Alert shows after 30 minutes", TimeSpan::FromMinutes(30));
    notifications.Send(GetTitle(), "Alert shows after 4 hours", TimeSpan::FromHours(4));
}

void SetupNotifications::Setup() {
    engine::LocalNotificationPlugin::Instance().CancelAll();
    Repeatable();
    AfterCloseGame();
}

}  // namespace Marlstone::Examples
