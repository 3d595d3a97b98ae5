#pragma once
// The base of the controls the player operates: interactable or not (the control's own flag
// and every canvas group above it), and the colours of its states.
#include "platform/core/Component.h"
#include "platform/reflect/Math.h"

namespace engine {

class Selectable : public Component {
    DROPSTEP_OBJECT(Selectable)
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Active, enabled, interactable, and no canvas group above forbids interaction.
    bool IsInteractable() const;
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

private:
    bool interactable_ = true;
    ColorBlock colors_;
};

}  // namespace engine
