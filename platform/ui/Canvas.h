#pragma once
// The root of a piece of UI: while the component is enabled its subtree is drawn and takes
// pointer events; disabling it hides the whole panel and leaves the objects active.
#include "platform/core/Component.h"
#include "platform/reflect/Math.h"

namespace engine {

class Canvas : public Component {
    DROPSTEP_OBJECT(Canvas)
public:
    bool IsDrawn() const { return IsEnabledInTree(); }
    // Higher orders draw on top and take pointer events first.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The screen's size in pixels, which top-level LayoutRects fill (an engine registry the
    // backend sets; 1080 x 1920 until then).
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);
    // Screen pixels per authored UI unit: the backend scales the UI, authored for one screen
    // size, to fit the window (1 until then). Top-level LayoutRects fill the screen measured in
    // authored units, so anchors keep every element inside the window at any size.
    static float ScaleFactor();
    static void SetScaleFactor(float pixelsPerUnit);

    void OnActivate() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
