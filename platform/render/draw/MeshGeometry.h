#pragma once
// The vertices and triangles of the built-in meshes, unit-sized and centred on the origin
// (the plane spans 10 x 10 units), with per-vertex normals for lighting.
#include <cstdint>
#include <vector>

#include "platform/render/MeshVisual.h"

namespace engine::draw {

struct MeshVertex {
    float position[3];
    float normal[3];
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles

    static MeshGeometry Build(MeshKind kind);
};

}  // namespace engine::draw
