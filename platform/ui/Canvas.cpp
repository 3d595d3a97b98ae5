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
Vector2& Screen() {
    static Vector2 size{1080, 1920};
    return size;
}
}  // namespace

Vector2 Canvas::ScreenSize() { return Screen(); }

void Canvas::SetScreenSize(Vector2 size) { Screen() = size; }

void Canvas::OnActivate() { UIEventSystem::Of(Engine::Current()).Register(*this); }

}  // namespace engine
