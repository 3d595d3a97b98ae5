#pragma once
// A part of a window with an animation controller of its own (its companion component).
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/render/AnimationController.h"

namespace Source::UI {

class ContextWindowUI : public engine::Component {
    DROPSTEP_OBJECT(ContextWindowUI)
public:
    const engine::Ref<engine::AnimationController>& AnimController();
    void OnCreate() override;

protected:
    engine::Ref<engine::AnimationController> _animController;
};

}  // namespace Source::UI
