/*
 * Reads and changes layout rectangles by way of their pivot. The corner setters turn a wanted
 * corner into the pivot's local position, using the size taken from ScreenRect, and pass it to one
 * helper. Resizing takes another path: SetSize turns the change in size into new corner offsets,
 * and SetOffsets writes those back as size delta and anchored position. Nothing is kept between
 * calls, so a result depends on the pivot and size at that moment; set the pivot before placing a
 * corner.
 */
#include "binding/utilities/LayoutRectExtensions.h"

#include <memory>
#include <vector>

#include "platform/core/Objects.h"

namespace Tether::Utilities::LayoutRectExtensions {

using engine::Vector2;

void DestroyChildren(engine::SceneObject& go) {
    // The list is copied by value, so the loop does not depend on the object's own list while
    // children are removed, and the shared pointers keep each child alive until the loop ends.
    const std::vector<std::shared_ptr<engine::SceneObject>> children = go.Children();
    for (const auto& child : children) engine::Remove(*child);
}

void SetDefaultScale(engine::LayoutRect& trans) { trans.Transform().SetLocalScale({1, 1, 1}); }

// One vector serves all three, so the minimum and maximum anchors end up at the same point.
void SetPivotAndAnchors(engine::LayoutRect& trans, Vector2 aVec) {
    trans.SetPivot(aVec);
    trans.SetAnchorMin(aVec);
    trans.SetAnchorMax(aVec);
}

Vector2 GetSize(const engine::LayoutRect& trans) {
    const engine::Rect rect = trans.ScreenRect();
    return {rect.width, rect.height};
}

float GetWidth(const engine::LayoutRect& trans) { return GetSize(trans).x; }

float GetHeight(const engine::LayoutRect& trans) { return GetSize(trans).y; }

namespace {

// Local position (x, y) with the old z.
void SetLocalXY(engine::LayoutRect& trans, float x, float y) {
    const float z = trans.Transform().LocalPosition().z;
    trans.Transform().SetLocalPosition({x, y, z});
}

}  // namespace

void SetPositionOfPivot(engine::LayoutRect& trans, Vector2 newPos) { SetLocalXY(trans, newPos.x, newPos.y); }

void SetLeftBottomPosition(engine::LayoutRect& trans, Vector2 newPos) {
    const Vector2 size = GetSize(trans), pivot = trans.Pivot();
    // The pivot lies pivot * size to the right of and above this corner. For a 200 by 100
    // rectangle with pivot (0.5, 0.5), a corner at (10, 20) puts the pivot at (110, 70).
    SetLocalXY(trans, newPos.x + pivot.x * size.x, newPos.y + pivot.y * size.y);
}

void SetLeftTopPosition(engine::LayoutRect& trans, Vector2 newPos) {
    const Vector2 size = GetSize(trans), pivot = trans.Pivot();
    // The top edge is (1 - pivot.y) of the height above the pivot: with height 100, pivot.y 0.25
    // and the top at 300, the pivot goes to y = 300 - 75 = 225.
    SetLocalXY(trans, newPos.x + pivot.x * size.x, newPos.y - (1 - pivot.y) * size.y);
}

void SetRightBottomPosition(engine::LayoutRect& trans, Vector2 newPos) {
    const Vector2 size = GetSize(trans), pivot = trans.Pivot();
    SetLocalXY(trans, newPos.x - (1 - pivot.x) * size.x, newPos.y + pivot.y * size.y);
}

void SetRightTopPosition(engine::LayoutRect& trans, Vector2 newPos) {
    const Vector2 size = GetSize(trans), pivot = trans.Pivot();
    SetLocalXY(trans, newPos.x - (1 - pivot.x) * size.x, newPos.y - (1 - pivot.y) * size.y);
}

// Steps back from the pivot by the share of the size delta to its left and below it. Anchored
// position (50, 50), size delta (100, 40) and pivot (0.5, 0.5) give (0, 30); OffsetMax gives (100,
// 70).
Vector2 OffsetMin(const engine::LayoutRect& trans) {
    const Vector2 pivot = trans.Pivot(), size = trans.SizeDelta();
    return trans.AnchoredPosition() - Vector2{size.x * pivot.x, size.y * pivot.y};
}

Vector2 OffsetMax(const engine::LayoutRect& trans) {
    const Vector2 pivot = trans.Pivot(), size = trans.SizeDelta();
    return trans.AnchoredPosition() + Vector2{size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
}

// Inverse of OffsetMin and OffsetMax for the current pivot: (0, 30) and (100, 70) with a centred
// pivot give back size delta (100, 40) and anchored position (50, 50).
void SetOffsets(engine::LayoutRect& trans, Vector2 offsetMin, Vector2 offsetMax) {
    const Vector2 size = offsetMax - offsetMin, pivot = trans.Pivot();
    trans.SetSizeDelta(size);
    trans.SetAnchoredPosition(offsetMin + Vector2{size.x * pivot.x, size.y * pivot.y});
}

void SetSize(engine::LayoutRect& trans, Vector2 newSize) {
    // The change is measured against the actual size but added to the offsets, so the size delta
    // changes by d even where it differs from the size. Splitting d by the pivot keeps the
    // anchored position: from width 100 to 140 with pivot.x 0.25, the left offset moves by -10 and
    // the right by +30.
    const Vector2 d = newSize - GetSize(trans), pivot = trans.Pivot();
    SetOffsets(trans, OffsetMin(trans) - Vector2{d.x * pivot.x, d.y * pivot.y},
               OffsetMax(trans) + Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)});
}

// Passing the current height makes the change in y zero, so the vertical offsets stay as they are.
void SetWidth(engine::LayoutRect& trans, float newSize) { SetSize(trans, {newSize, GetHeight(trans)}); }

void SetHeight(engine::LayoutRect& trans, float newSize) { SetSize(trans, {GetWidth(trans), newSize}); }

}  // namespace Tether::Utilities::LayoutRectExtensions
