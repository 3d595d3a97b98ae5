#pragma once
// A window that shows and hides by activating its scene object: Show activates it and
// raises OnShow; Hide only raises OnHide (a hide animation runs meanwhile); OnEndHide, called
// when that animation has finished, raises OnEndHiding and deactivates the object.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace Ashgrove::UI {

class AbstractUI : public engine::Component {
    DROPSTEP_OBJECT(AbstractUI)
public:
    // Made with the component; not authored.
    std::shared_ptr<engine::UIEvent> OnShow = std::make_shared<engine::UIEvent>();
    std::shared_ptr<engine::UIEvent> OnHide = std::make_shared<engine::UIEvent>();
    std::shared_ptr<engine::UIEvent> OnEndHiding = std::make_shared<engine::UIEvent>();

    virtual void Show();
    virtual void Hide();
    void OnEndHide();
};

}  // namespace Ashgrove::UI
