#pragma once
// The base of the drawn UI elements: a colour, and whether the element takes pointer hits.
#include "platform/core/Component.h"
#include "platform/reflect/Math.h"

namespace engine {

class Graphic : public Component {
    DROPSTEP_OBJECT(Graphic)
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
