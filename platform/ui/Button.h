#pragma once
// A push button: a click (by the pointer, or Click() from code) raises onClick while the
// button is interactable.
#include <memory>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    DROPSTEP_OBJECT(Button)
public:
    std::shared_ptr<UIEvent> onClick = std::make_shared<UIEvent>();

    // Raises onClick when the button is interactable; returns whether it did.
    bool Click();
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
