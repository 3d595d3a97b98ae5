/*
 * Slides a content strip over several frames. Select records where the strip is and where it must
 * go, then sets the flag that OnFrame checks; OnFrame moves the strip until it is close enough,
 * raises the end event and clears the flag.
 */
#include "ui/HorizontalItemSelector.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"

namespace Corvane::UI::Layout {

DROPSTEP_REFLECT_CLASS(HorizontalItemSelector, "Corvane.UI.Layout.HorizontalItemSelector", engine::Component) {
    type.Field<&HorizontalItemSelector::SelectorSpeed>("SelectorSpeed")
        .Field<&HorizontalItemSelector::OneItemSize>("OneItemSize")
        .Field<&HorizontalItemSelector::OnChangePosEndEvent>("OnChangePosEndEvent")
        .Field<&HorizontalItemSelector::ContentPanel>("ContentPanel")
        .Method<&HorizontalItemSelector::Select>("Select");
}

void HorizontalItemSelector::Select(int index) {
    if (!ContentPanel) {
        engine::Log::Warning("HorizontalItemSelector on '" + Owner().Name() + "' has no ContentPanel to slide");
        return;
    }
    const engine::Vector2 at = ContentPanel->AnchoredPosition();
    StartPosition = {at.x, at.y, 0};
    // With the default size of -225, index 2 aims at x = -450. The y target is 0, so a strip off
    // that line is drawn to it as well.
    Destination = {OneItemSize * static_cast<float>(index), 0, 0};
    currentMovingPosition = 0;
    IsChangingViewItem = true;
}

void HorizontalItemSelector::OnFrame() {
    if (!IsChangingViewItem || !ContentPanel) return;
    const engine::Vector2 at = ContentPanel->AnchoredPosition();
    const float dx = at.x - Destination.x, dy = at.y - Destination.y;
    // A strip already within one unit of its target raises the event without moving.
    if (std::sqrt(dx * dx + dy * dy) >= 1.0f) {
        const float t = engine::Clamp01(currentMovingPosition);
        ContentPanel->SetAnchoredPosition(
            {engine::Lerp(StartPosition.x, Destination.x, t), engine::Lerp(StartPosition.y, Destination.y, t)});
        // Grows after the move, so a slide's first frame places the strip at its start. At speed
        // 10 the parameter reaches 1 after 0.1 seconds.
        currentMovingPosition += static_cast<float>(engine::Time::FrameTime()) * SelectorSpeed;
    } else {
        OnChangePosEndEvent->Invoke();
        IsChangingViewItem = false;
    }
}

}  // namespace Corvane::UI::Layout
