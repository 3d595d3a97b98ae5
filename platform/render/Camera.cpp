/*
 * Registers the camera and its clear modes with reflection, and finds the main camera. Each
 * setting is registered twice: as an authored field bound straight to the private member, and as a
 * property that goes through the getter and setter.
 */
#include "platform/render/Camera.h"

#include "platform/core/Objects.h"

namespace engine {

DROPSTEP_REFLECT_ENUM(CameraClear, "Dropstep.CameraClear",
                      {{"Skybox", CameraClear::Skybox},
                       {"SolidColor", CameraClear::SolidColor},
                       {"Depth", CameraClear::Depth},
                       {"Nothing", CameraClear::Nothing}});

DROPSTEP_REFLECT_CLASS(Camera, "Dropstep.Camera", Component) {
    type.Authored<&Camera::fieldOfView_>("m_FieldOfView")
        .Authored<&Camera::backgroundColor_>("m_BackgroundColor")
        .Authored<&Camera::clearFlags_>("m_ClearFlags")
        .Authored<&Camera::nearClipPlane_>("m_NearClipPlane")
        .Authored<&Camera::farClipPlane_>("m_FarClipPlane")
        .Property<&Camera::FieldOfView, &Camera::SetFieldOfView>("fieldOfView")
        .Property<&Camera::BackgroundColor, &Camera::SetBackgroundColor>("backgroundColor")
        .Property<&Camera::ClearFlags, &Camera::SetClearFlags>("clearFlags")
        .Property<&Camera::NearClipPlane, &Camera::SetNearClipPlane>("nearClipPlane")
        .Property<&Camera::FarClipPlane, &Camera::SetFarClipPlane>("farClipPlane");
}

Ref<Camera> Camera::Main() {
    // Searched anew on each call, with nothing cached, so disabling the current main camera lets
    // the next enabled one in search order take over.
    for (const auto& camera : FindAllInScenes<Camera>())
        if (camera->Enabled()) return camera;
    return nullptr;
}

}  // namespace engine
