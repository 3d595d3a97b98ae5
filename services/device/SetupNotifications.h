#pragma once
// Keeps the three reminders scheduled: whenever the application starts, pauses, resumes or
// quits, everything scheduled is cancelled and the set is scheduled anew, so the one-shot
// reminders always count from the last of these moments.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"

namespace Marlstone::Examples {

class SetupNotifications : public engine::Component {
    DROPSTEP_OBJECT(SetupNotifications)
public:
    void OnFirstFrame() override { Setup(); }
    // The pause flag is not looked at: pausing and resuming both reschedule.
    void OnPause(bool) override { Setup(); }
    void OnQuit() override { Setup(); }

    // The reminders' title: the application's product name.
    std::string GetTitle() const;
    // The daily reminder at 12:00.
    void Repeatable();
    // The reminders after 30 minutes and after 4 hours, each dropped when it would show at night.
    void AfterCloseGame();

protected:
    // Cancels everything, then schedules the set; a derived component may replace the set.
    virtual void Setup();
};

}  // namespace Marlstone::Examples
