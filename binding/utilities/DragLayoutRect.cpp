/*
 * Moves or resizes a panel in response to drag events. Both components find their panel through
 * RectOf and convert pointer pixels to layout units by dividing by the scale. The scale finder is
 * created on the first frame, and until then a scale of 1 applies. The results are limited before
 * they are written: a position to the screen, a size to its minimum.
 */
#include "binding/utilities/DragLayoutRect.h"

#include <algorithm>

#include "binding/utilities/LayoutRectExtensions.h"
#include "platform/reflect/Registration.h"
#include "platform/ui/Canvas.h"

namespace Tether::Utilities {

DROPSTEP_REFLECT_CLASS(DragLayoutRect, "Tether.Utilities.DragLayoutRect", engine::Component) {
    type.Field<&DragLayoutRect::Target>("Target");
}

DROPSTEP_REFLECT_CLASS(ResizeLayoutRect, "Tether.Utilities.ResizeLayoutRect", engine::Component) {
    type.Field<&ResizeLayoutRect::Target>("Target")
        .Field<&ResizeLayoutRect::MinHeight>("MinHeight")
        .Field<&ResizeLayoutRect::MinWidth>("MinWidth");
}

namespace {

constexpr int kScreenMargin = 50;

// An assigned target wins; otherwise the component's own object is searched. The result is null
// when neither has a rect, and the drag is then ignored.
engine::LayoutRect* RectOf(const engine::Ref<engine::LayoutRect>& target, const engine::Component& self) {
    if (engine::LayoutRect* rect = target.get()) return rect;
    return self.Find<engine::LayoutRect>().get();
}

engine::Vector3 ScaleOf(std::optional<ScaleFinder>& finder) {
    return finder ? finder->GetScale() : engine::Vector3{1, 1, 1};
}

}  // namespace

void DragLayoutRect::OnFirstFrame() { m_scale.emplace(OwnerRef()); }

void DragLayoutRect::OnDrag(const engine::PointerEventData& event) {
    engine::LayoutRect* rect = RectOf(Target, *this);
    if (!rect) return;
    const engine::Vector3 s = ScaleOf(m_scale);
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    const engine::Vector2 position = rect->AnchoredPosition();
    // Only the anchored position is limited, not the panel's edges. On a 1920 by 1080 screen x
    // stays within 0 to 1870 and y within -1030 to 0, as y falls going down. From x 1860, a 40
    // pixel move at scale 2 gives 1880, which is cut to 1870.
    const float x = std::clamp(position.x + event.delta.x / s.x, 0.0f, static_cast<float>(width - kScreenMargin));
    const float y = std::clamp(position.y + event.delta.y / s.y, static_cast<float>(kScreenMargin - height), 0.0f);
    rect->SetAnchoredPosition({x, y});
}

void ResizeLayoutRect::OnFirstFrame() { m_scaler.emplace(OwnerRef()); }

void ResizeLayoutRect::OnDrag(const engine::PointerEventData& event) {
    engine::LayoutRect* rect = RectOf(Target, *this);
    if (!rect) return;
    const engine::Vector3 s = ScaleOf(m_scaler);
    const engine::Vector2 size = rect->SizeDelta();
    const float width = std::max(MinWidth, size.x + event.delta.x / s.x);
    // Dragging down gives a negative delta.y, so subtracting it adds height: from 200, a delta of
    // -30 at scale 1.5 gives 220. Width grows with a move to the right.
    const float height = std::max(MinHeight, size.y - event.delta.y / s.y);
    LayoutRectExtensions::SetSize(*rect, {width, height});
}

}  // namespace Tether::Utilities
