/*
 * Orders activation around the events: the object is active while OnShow and OnEndHiding run. Hide
 * changes no state itself, so a window whose OnEndHide is not called stays active.
 */
#include "ui/AbstractUI.h"

#include "platform/reflect/Registration.h"

namespace Ashgrove::UI {

DROPSTEP_REFLECT_CLASS(AbstractUI, "Ashgrove.UI.AbstractUI", engine::Component) {
    type.Field<&AbstractUI::OnShow>("OnShow", engine::reflect::kPublic)
        .Field<&AbstractUI::OnHide>("OnHide", engine::reflect::kPublic)
        .Field<&AbstractUI::OnEndHiding>("OnEndHiding", engine::reflect::kPublic)
        .Method<&AbstractUI::Show>("Show")
        .Method<&AbstractUI::Hide>("Hide")
        .Method<&AbstractUI::OnEndHide>("OnEndHide");
}

void AbstractUI::Show() {
    Owner().Activate();
    OnShow->Invoke();
}

void AbstractUI::Hide() { OnHide->Invoke(); }

void AbstractUI::OnEndHide() {
    // Raised before deactivation, so listeners still find an active object.
    OnEndHiding->Invoke();
    Owner().Deactivate();
}

}  // namespace Ashgrove::UI
