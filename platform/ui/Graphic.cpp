/*
 * Registers the colour and raycast flag both as fields under their m_ names and as properties that
 * go through the accessors.
 */
#include "platform/ui/Graphic.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Graphic, "Dropstep.UI.Graphic", Component) {
    type.Authored<&Graphic::color_>("m_Color")
        .Authored<&Graphic::raycastTarget_>("m_RaycastTarget")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Property<&Graphic::RaycastTarget, &Graphic::SetRaycastTarget>("raycastTarget");
}

}  // namespace engine
