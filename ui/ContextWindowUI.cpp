/*
 * Ensures at creation that its object has an animation controller and looks it up on first use,
 * keeping the reference for later calls.
 */
#include "ui/ContextWindowUI.h"

#include "platform/reflect/Registration.h"
#include "ui/CompanionController.h"

namespace Source::UI {

DROPSTEP_REFLECT_CLASS(ContextWindowUI, "Source.UI.ContextWindowUI", engine::Component) {
    type.Property<&ContextWindowUI::AnimController>("AnimController");
}

const engine::Ref<engine::AnimationController>& ContextWindowUI::AnimController() {
    return Ashgrove::CompanionController(*this, _animController);
}

void ContextWindowUI::OnCreate() { Ashgrove::RequireController(*this); }

}  // namespace Source::UI
