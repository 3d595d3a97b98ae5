#pragma once
// Paints the camera background from a colour gradient, bottom (t = 0) to top (t = 1).
#include "platform/core/Component.h"
#include "platform/render/Gradient.h"

namespace engine {

class GradientSky : public Component {
    DROPSTEP_OBJECT(GradientSky)
public:
    const engine::Gradient& Gradient() const { return gradient_; }
    void SetGradient(const engine::Gradient& gradient) { gradient_ = gradient; }
    // The sky's colour at a height in [0, 1] of the screen, bottom to top.
    Color ColorAt(float height) const { return gradient_.Evaluate(height); }

private:
    engine::Gradient gradient_ = engine::Gradient::Through({Color::White(), Color::Black()});
};

}  // namespace engine
