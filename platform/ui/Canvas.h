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

    void OnActivate() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
