/*
 * Sends pointer clicks and calls from code through the same check before raising onClick.
 */
#include "platform/ui/Button.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Button, "Dropstep.UI.Button", Selectable) {
    type.Field<&Button::onClick>("onClick").Method<&Button::Click>("Click");
}

bool Button::Click() {
    // onClick can be reassigned, so a null event counts as not raised.
    if (!IsInteractable() || !onClick) return false;
    onClick->Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData& event) {
    (void)event;
    Click();
}

}  // namespace engine
