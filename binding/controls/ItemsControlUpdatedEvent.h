#pragma once
// Raised by an items control after it brought its children in line with its items.
#include "platform/ui/UIEvent.h"

namespace Tether::Controls {

class ItemsControlUpdatedEvent : public engine::UIEventOf<> {
    DROPSTEP_OBJECT(ItemsControlUpdatedEvent)
};

}  // namespace Tether::Controls
