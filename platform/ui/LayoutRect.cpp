/*
 * Turns anchors, pivot, offset and size into a rectangle. LocalRect does the arithmetic for one
 * level, UnscaledRect recurses through the ancestors up to the screen in authored units, and
 * ScreenRect applies the canvas scale once at the end. Nothing is cached, so each call walks the
 * chain again.
 */
#include "platform/ui/LayoutRect.h"

#include "platform/reflect/Registration.h"
#include "platform/ui/Canvas.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(LayoutRect, "Dropstep.UI.LayoutRect", Component) {
    type.Authored<&LayoutRect::anchorMin_>("m_AnchorMin")
        .Authored<&LayoutRect::anchorMax_>("m_AnchorMax")
        .Authored<&LayoutRect::pivot_>("m_Pivot")
        .Authored<&LayoutRect::anchoredPosition_>("m_AnchoredPosition")
        .Authored<&LayoutRect::sizeDelta_>("m_SizeDelta")
        .Property<&LayoutRect::AnchorMin, &LayoutRect::SetAnchorMin>("anchorMin")
        .Property<&LayoutRect::AnchorMax, &LayoutRect::SetAnchorMax>("anchorMax")
        .Property<&LayoutRect::Pivot, &LayoutRect::SetPivot>("pivot")
        .Property<&LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition>("anchoredPosition")
        .Property<&LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta>("sizeDelta");
}

Rect LayoutRect::LocalRect(Rect parent) const {
    const Vector2 lo{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    const Vector2 hi{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    // Equal anchors span nothing, so sizeDelta is the whole size; anchors 0 and 1 add it to the
    // parent's size.
    const Vector2 size = hi - lo + sizeDelta_;
    const Vector2 reference{lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
    // In a 400 x 200 parent the default settings put the pivot at (200, 100), so the 100 x 100
    // rectangle starts at (150, 50).
    const Vector2 pivotAt = reference + anchoredPosition_;
    return {pivotAt.x - size.x * pivot_.x, pivotAt.y - size.y * pivot_.y, size.x, size.y};
}

Rect LayoutRect::UnscaledRect() const {
    // Ancestors without a LayoutRect are passed over.
    for (const SceneObject* o = Owner().ParentObject(); o; o = o->ParentObject())
        if (auto parent = o->Find<LayoutRect>()) return LocalRect(parent->UnscaledRect());
    const float scale = Canvas::ScaleFactor();
    const Vector2 screen = Canvas::ScreenSize();
    // A 1080-pixel width at scale 2 is 540 units.
    return LocalRect({0, 0, screen.x / scale, screen.y / scale});
}

Rect LayoutRect::ScreenRect() const {
    const Rect r = UnscaledRect();
    const float scale = Canvas::ScaleFactor();
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

}  // namespace engine
