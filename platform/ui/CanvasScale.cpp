/*
 * Writes the factor into the object's local scale on creation, after edited settings and on each
 * SetFactor call.
 */
#include "platform/ui/CanvasScale.h"

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(CanvasScale, "Dropstep.UI.CanvasScale", Component) {
    type.Authored<&CanvasScale::factor_>("m_Factor").Property<&CanvasScale::Factor, &CanvasScale::SetFactor>("factor");
}

void CanvasScale::SetFactor(float factor) {
    factor_ = factor;
    Apply();
}

void CanvasScale::Apply() {
    // Read first so that the object's z scale is kept.
    const Vector3 scale = Transform().LocalScale();
    Transform().SetLocalScale({factor_, factor_, scale.z});
}

}  // namespace engine
