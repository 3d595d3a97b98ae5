#pragma once
// Slides a horizontal content strip to the selected item: Select(i) aims the strip's
// anchored position at x = OneItemSize * i, and each frame moves it by interpolation from
// where the slide began, the parameter growing by frame time * SelectorSpeed, until it is
// within one unit; then OnChangePosEndEvent is raised once. A Select during a slide starts
// again from the strip's current position.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>

#include "platform/core/Component.h"
#include "platform/reflect/Math.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UIEvent.h"

namespace Corvane::UI::Layout {

class HorizontalItemSelector : public engine::Component {
    DROPSTEP_OBJECT(HorizontalItemSelector)
public:
    float SelectorSpeed = 10;
    float OneItemSize = -225;
    std::shared_ptr<engine::UIEvent> OnChangePosEndEvent = std::make_shared<engine::UIEvent>();
    engine::Ref<engine::LayoutRect> ContentPanel;

    void Select(int index);
    void OnFrame() override;

protected:
    float currentMovingPosition = 0;
    engine::Vector3 Destination;
    engine::Vector3 StartPosition;
    bool IsChangingViewItem = false;
};

}  // namespace Corvane::UI::Layout
