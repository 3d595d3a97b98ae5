#include "platform/ui/CanvasScale.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(CanvasScale, "Dropstep.UI.CanvasScale", Component) {
    type.Authored<&CanvasScale::scaleFactor_>("m_ScaleFactor")
        .Property<&CanvasScale::ScaleFactor, &CanvasScale::SetScaleFactor>("scaleFactor");
}

void CanvasScale::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    Apply();
}

void CanvasScale::Apply() {
    const Vector3 scale = Transform().LocalScale();
    Transform().SetLocalScale({scaleFactor_, scaleFactor_, scale.z});
}

}  // namespace engine
