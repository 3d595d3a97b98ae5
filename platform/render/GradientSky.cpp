/*
 * Registers the sky's gradient with reflection, as an authored field and as a property.
 */
#include "platform/render/GradientSky.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(GradientSky, "Dropstep.GradientSky", Component) {
    type.Authored<&GradientSky::gradient_>("m_Gradient")
        .Property<&GradientSky::Gradient, &GradientSky::SetGradient>("gradient");
}

}  // namespace engine
