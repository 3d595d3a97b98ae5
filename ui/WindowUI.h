#pragma once
// A window animated by its controller: Show sets the trigger "Show", Hide the trigger
// "Hide"; the hide clip ends by calling OnEndHide, which deactivates the window.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/render/AnimationController.h"
#include "ui/AbstractUI.h"
#include "ui/ContextWindowUI.h"

namespace Ashgrove {

class WindowUI : public UI::AbstractUI {
    DROPSTEP_OBJECT(WindowUI)
public:
    const engine::Ref<engine::AnimationController>& AnimController();
    // The first ContextWindowUI on the object or below it, looked up once and kept.
    const engine::Ref<Source::UI::ContextWindowUI>& ContextWindowUI();

    void OnCreate() override;
    void OnRemove() override;

protected:
    engine::Ref<engine::AnimationController> _animController;
    engine::Ref<Source::UI::ContextWindowUI> _contextWindowUI;

private:
    void PlayShow();
    void PlayHide();
};

}  // namespace Ashgrove
