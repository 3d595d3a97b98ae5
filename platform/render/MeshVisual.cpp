/*
 * Registers the mesh kinds and the mesh visual with reflection, resolves the drawn colour from the
 * shared material, and enters the visual into the current engine's visual set.
 */
#include "platform/render/MeshVisual.h"

#include "platform/core/Engine.h"
#include "platform/render/VisualSet.h"

namespace engine {

DROPSTEP_REFLECT_ENUM(MeshKind, "Dropstep.MeshKind",
                      {{"Cube", MeshKind::Cube},
                       {"Sphere", MeshKind::Sphere},
                       {"Quad", MeshKind::Quad},
                       {"Plane", MeshKind::Plane},
                       {"Cylinder", MeshKind::Cylinder},
                       {"Capsule", MeshKind::Capsule}});

DROPSTEP_REFLECT_CLASS(MeshVisual, "Dropstep.MeshVisual", Component) {
    type.Authored<&MeshVisual::mesh_>("m_Mesh")
        .Authored<&MeshVisual::material_>("m_Material")
        .Property<&MeshVisual::Mesh, &MeshVisual::SetMesh>("mesh")
        .Property<&MeshVisual::SharedMaterial, &MeshVisual::SetSharedMaterial>("sharedMaterial");
}

Color MeshVisual::DrawnColor() const {
    const Material* material = material_.get();
    return material ? material->GetColor() : Color::White();
}

void MeshVisual::OnActivate() {
    // The set does not check for duplicates, so this flag keeps a visual that is activated again
    // from being listed twice. Hiding leaves it listed.
    if (listed_) return;
    listed_ = true;
    VisualSet::Of(Engine::Current()).Add(*this);
}

}  // namespace engine
