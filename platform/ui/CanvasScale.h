#pragma once
// Scales a piece of UI for the screen: the object's local scale becomes the scale factor
// (in x and y) when it comes alive and whenever the factor is set.
#include "platform/core/Component.h"

namespace engine {

class CanvasScale : public Component {
    DROPSTEP_OBJECT(CanvasScale)
public:
    float Factor() const { return factor_; }
    void SetFactor(float factor);

    void OnCreate() override { Apply(); }
    void OnSettingsEdited() override { Apply(); }

private:
    void Apply();

    float factor_ = 1;
};

}  // namespace engine
