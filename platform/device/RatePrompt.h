#pragma once
// The rate-the-app prompt. The current prompt is an engine registry; on the desktop it is
// an in-window panel with five stars and a "later" button.
#include <memory>

#include "platform/core/Component.h"
#include "platform/device/DeviceRegistry.h"

namespace engine {

class DesktopRatePrompt;

// The registry's default is the desktop prompt.
class RatePrompt : public DeviceRegistry<RatePrompt, DesktopRatePrompt> {
public:
    virtual ~RatePrompt() = default;
    virtual void Show() = 0;
};

class DesktopRatePrompt final : public RatePrompt {
public:
    // Opens the panel unless one is open already.
    void Show() override;
};

// Counts the showings.
class RatePromptRecorder final : public RatePrompt {
public:
    void Show() override { ++shown_; }
    int Shown() const { return shown_; }

private:
    int shown_ = 0;
};

// The desktop prompt's panel: a star rates and closes it ("Rated 4 of 5 stars" in the log),
// "later" closes it ("Rating later"). Rate takes 1 to Stars stars.
class RatePromptPanel : public Component {
    DROPSTEP_OBJECT(RatePromptPanel)
public:
    static constexpr int Stars = 5;
    static Ref<RatePromptPanel> Open();
    void Rate(int stars);
    void Later();
};

DROPSTEP_DEVICE_SLOT_DECLARATION(RatePrompt, DesktopRatePrompt);

}  // namespace engine
