#pragma once
// The placement record of a UI object, relative to its parent's rectangle (the screen for a
// top-level one): anchors (fractions of the parent), pivot (fraction of itself), the pivot's
// offset from the anchors, and the size beyond the anchors' span.
#include <utility>

#include "platform/core/Component.h"
#include "platform/reflect/Math.h"

namespace engine {

class LayoutRect : public Component {
    DROPSTEP_OBJECT(LayoutRect)
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // The rectangle in the parent's rectangle's space (origin at its lower left corner).
    Rect LocalRect(Rect parent) const;
    // The rectangle on screen, in pixels from the lower left corner, through the LayoutRects
    // of the ancestors up to the screen (Canvas::ScreenSize(), scaled by Canvas::ScaleFactor()).
    Rect ScreenRect() const;
    // The same rectangle in authored units, before the canvas scale.
    Rect UnscaledRect() const;

    // Asks the layout pass to place this rectangle's children again; the pass takes the
    // request (TakeRebuildRequest) when it runs.
    void MarkForRebuild() { rebuildRequested_ = true; }
    bool RebuildRequested() const { return rebuildRequested_; }
    bool TakeRebuildRequest() { return std::exchange(rebuildRequested_, false); }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    bool rebuildRequested_ = false;
};

}  // namespace engine
