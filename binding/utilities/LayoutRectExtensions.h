#pragma once
// Stateless operations on layout rectangles: sizes, placement of a corner or the pivot, and
// resizing about the pivot; and removing an object's children.
#include "platform/reflect/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace Tether::Utilities::LayoutRectExtensions {

void DestroyChildren(engine::SceneObject& go);
void SetDefaultScale(engine::LayoutRect& trans);
void SetPivotAndAnchors(engine::LayoutRect& trans, engine::Vector2 aVec);
engine::Vector2 GetSize(const engine::LayoutRect& trans);
float GetWidth(const engine::LayoutRect& trans);
float GetHeight(const engine::LayoutRect& trans);
void SetPositionOfPivot(engine::LayoutRect& trans, engine::Vector2 newPos);
void SetLeftBottomPosition(engine::LayoutRect& trans, engine::Vector2 newPos);
void SetLeftTopPosition(engine::LayoutRect& trans, engine::Vector2 newPos);
void SetRightBottomPosition(engine::LayoutRect& trans, engine::Vector2 newPos);
void SetRightTopPosition(engine::LayoutRect& trans, engine::Vector2 newPos);
// Grows or shrinks the rectangle about its pivot to the new size.
void SetSize(engine::LayoutRect& trans, engine::Vector2 newSize);
void SetWidth(engine::LayoutRect& trans, float newSize);
void SetHeight(engine::LayoutRect& trans, float newSize);

// The corners' offsets from their anchors (lower left, upper right).
engine::Vector2 OffsetMin(const engine::LayoutRect& trans);
engine::Vector2 OffsetMax(const engine::LayoutRect& trans);
void SetOffsets(engine::LayoutRect& trans, engine::Vector2 offsetMin, engine::Vector2 offsetMax);

}  // namespace Tether::Utilities::LayoutRectExtensions
