/*
 * Registers the mesh kinds and the mesh renderer with reflection, and works out the colour to draw
 * from the shared material.
 */
#include "platform/render/MeshRenderer.h"

namespace engine {

DROPSTEP_REFLECT_ENUM(MeshKind, "Engine.MeshKind",
                      {{"Cube", MeshKind::Cube},
                       {"Sphere", MeshKind::Sphere},
                       {"Quad", MeshKind::Quad},
                       {"Plane", MeshKind::Plane},
                       {"Cylinder", MeshKind::Cylinder},
                       {"Capsule", MeshKind::Capsule}});

DROPSTEP_REFLECT_CLASS(MeshRenderer, "Engine.MeshRenderer", Component) {
    type.Authored<&MeshRenderer::mesh_>("m_Mesh")
        .Authored<&MeshRenderer::material_>("m_Material")
        .Property<&MeshRenderer::Mesh, &MeshRenderer::SetMesh>("mesh")
        .Property<&MeshRenderer::SharedMaterial, &MeshRenderer::SetSharedMaterial>("sharedMaterial");
}

Color MeshRenderer::DrawnColor() const {
    const Material* material = material_.get();
    // Read from the material on each call and not stored here, so recolouring a shared material
    // shows in every renderer that uses it.
    return material ? material->GetColor() : Color::White();
}

}  // namespace engine
