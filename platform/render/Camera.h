#pragma once
// A camera: how the scene is viewed and what fills the background.
#include "platform/core/Component.h"
#include "platform/reflect/Registration.h"

namespace engine {

enum class CameraClear : std::int32_t { Skybox, SolidColor, Depth, Nothing };
DROPSTEP_DECLARE_TYPE(CameraClear);

class Camera : public Component {
    DROPSTEP_OBJECT(Camera)
public:
    // The first enabled camera of the loaded scenes, or none.
    static Ref<Camera> Main();

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    CameraClear ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClear flags) { clearFlags_ = flags; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

private:
    float fieldOfView_ = 60;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    CameraClear clearFlags_ = CameraClear::Skybox;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
};

}  // namespace engine
