/*
 * Holds the screen size and scale that all canvases share, and registers each canvas with the
 * current engine's UI event system when it activates. LayoutRect reads both values to size
 * top-level rectangles.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registration.h"
#include "platform/ui/UIEventSystem.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Canvas, "Dropstep.UI.Canvas", Component) {
    type.Authored<&Canvas::sortingOrder_>("m_SortingOrder")
        .Property<&Canvas::SortingOrder, &Canvas::SetSortingOrder>("sortingOrder");
}

namespace {
struct CanvasScreen {
    Vector2 size{1080, 1920};
    float scale = 1;
};
CanvasScreen& Screen() {
    static CanvasScreen screen;
    return screen;
}
}  // namespace

Vector2 Canvas::ScreenSize() { return Screen().size; }

void Canvas::SetScreenSize(Vector2 size) { Screen().size = size; }

float Canvas::ScaleFactor() { return Screen().scale; }

// Zero, negative and NaN factors become 1, because LayoutRect divides by this value.
void Canvas::SetScaleFactor(float pixelsPerUnit) { Screen().scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1; }

void Canvas::OnActivate() { UIEventSystem::Of(Engine::Current()).Register(*this); }

}  // namespace engine
