#pragma once
// Draws one of the built-in meshes with a shared material. Disabling the component hides it.
#include "platform/core/Component.h"
#include "platform/reflect/Registration.h"
#include "platform/render/Material.h"

namespace engine {

enum class MeshKind : std::int32_t { Cube, Sphere, Quad, Plane, Cylinder, Capsule };
DROPSTEP_DECLARE_TYPE(MeshKind);

class MeshVisual : public Component {
    DROPSTEP_OBJECT(MeshVisual)
public:
    MeshKind Mesh() const { return mesh_; }
    void SetMesh(MeshKind mesh) { mesh_ = mesh; }
    // The material shared with other renderers; none draws with the default look.
    Ref<Material> SharedMaterial() const { return material_; }
    void SetSharedMaterial(const Ref<Material>& material) { material_ = material; }
    // The colour drawn: the material's, or white without one.
    Color DrawnColor() const;
    bool IsVisible() const { return IsEnabledInTree(); }

    // Joins the engine's visual set the first time the visual comes alive.
    void OnActivate() override;

private:
    MeshKind mesh_ = MeshKind::Cube;
    Ref<Material> material_;
    bool listed_ = false;
};

}  // namespace engine
