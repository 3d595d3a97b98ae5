/*
 * Turns a window's show and hide events into animation triggers. OnCreate attaches the two
 * listeners and OnRemove detaches the same pair; each listener fetches the controller through
 * AnimController when it fires.
 */
#include "ui/WindowUI.h"

#include "platform/reflect/Registration.h"
#include "ui/CompanionController.h"

namespace Ashgrove {

DROPSTEP_REFLECT_CLASS(WindowUI, "Ashgrove.WindowUI", UI::AbstractUI) {
    type.Property<&WindowUI::AnimController>("AnimController").Property<&WindowUI::ContextWindowUI>("ContextWindowUI");
}

const engine::Ref<engine::AnimationController>& WindowUI::AnimController() {
    return CompanionController(*this, _animController);
}

const engine::Ref<Source::UI::ContextWindowUI>& WindowUI::ContextWindowUI() {
    // Only a successful search is kept. While none is found the reference stays empty, so each
    // call searches again.
    if (!_contextWindowUI) _contextWindowUI = FindBelow<Source::UI::ContextWindowUI>();
    return _contextWindowUI;
}

void WindowUI::OnCreate() {
    RequireController(*this);
    OnShow->AddListener(this, &WindowUI::PlayShow);
    OnHide->AddListener(this, &WindowUI::PlayHide);
}

void WindowUI::OnRemove() {
    OnShow->RemoveListener(this, &WindowUI::PlayShow);
    OnHide->RemoveListener(this, &WindowUI::PlayHide);
}

void WindowUI::PlayShow() {
    // Without a controller the event passes with no trigger set.
    if (const auto& controller = AnimController()) controller->SetTrigger("Show");
}

void WindowUI::PlayHide() {
    if (const auto& controller = AnimController()) controller->SetTrigger("Hide");
}

}  // namespace Ashgrove
