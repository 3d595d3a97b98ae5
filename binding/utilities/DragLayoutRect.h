#pragma once
// Drags a panel with the pointer, the pointer's movement divided by the UI's screen scale,
// keeping the panel's anchored position within the screen less a 50-pixel margin.
#include <optional>

#include "binding/utilities/ScaleFinder.h"
#include "platform/core/Component.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/PointerEvents.h"

namespace Tether::Utilities {

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class DragLayoutRect : public engine::Component, public engine::IDragHandler {
    DROPSTEP_OBJECT(DragLayoutRect)
public:
    void OnFirstFrame() override;
    // Called by the UI event system only while a drag is in progress.
    void OnDrag(const engine::PointerEventData& event) override;

    engine::Ref<engine::LayoutRect> Target;

private:
    std::optional<ScaleFinder> m_scale;
};

// Resizes a panel by dragging (downward makes it taller), never below its minimum size.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ResizeLayoutRect : public engine::Component, public engine::IDragHandler {
    DROPSTEP_OBJECT(ResizeLayoutRect)
public:
    void OnFirstFrame() override;
    void OnDrag(const engine::PointerEventData& event) override;

    engine::Ref<engine::LayoutRect> Target;
    float MinHeight = 100;
    float MinWidth = 100;

private:
    std::optional<ScaleFinder> m_scaler;
};

}  // namespace Tether::Utilities
