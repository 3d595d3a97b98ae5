/*
 * Decides whether a control can be operated at this moment, and registers its flag for reflection.
 */
#include "platform/ui/Selectable.h"

#include "platform/reflect/Registration.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Selectable, "Dropstep.UI.Selectable", Component) {
    type.Authored<&Selectable::interactable_>("m_Interactable")
        .Property<&Selectable::Interactable, &Selectable::SetInteractable>("interactable")
        .Property<&Selectable::IsInteractable>("isInteractable");
}

// The canvas groups are asked last, only once the control's own flag and enabled state both hold.
bool Selectable::IsInteractable() const {
    return interactable_ && IsEnabledInTree() && CanvasGroup::AllowsInteraction(Owner());
}

}  // namespace engine
