/*
 * Builds the vertex and index lists of the six built-in shapes. Build picks the shape: flat ones
 * are put together from AddFace quads, round ones come from Lathe, which turns a description of
 * one ring into a grid of quads, and the cylinder adds its caps as fans. Each helper appends its
 * vertices before the indices that name them.
 */
#include "platform/render/draw/MeshGeometry.h"

#include <cmath>

namespace engine::draw {

namespace {

constexpr float kPi = 3.14159265f;

void AddVertex(MeshGeometry& g, Vector3 p, Vector3 n) { g.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}}); }

// A flat quad of four vertices from `corner` spanning `u` and `v`, facing `normal`.
void AddFace(MeshGeometry& g, Vector3 corner, Vector3 u, Vector3 v, Vector3 normal) {
    // Taken before the new vertices go in, so it names the first of them. Indices are 16 bits
    // wide, which limits a mesh to 65536 vertices; the largest here, the sphere and capsule, have
    // 25 x 33 = 825.
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    AddVertex(g, corner, normal);
    AddVertex(g, corner + u, normal);
    AddVertex(g, corner + u + v, normal);
    AddVertex(g, corner + v, normal);
    g.indices.insert(g.indices.end(), {base, std::uint16_t(base + 1), std::uint16_t(base + 2), base,
                                       std::uint16_t(base + 2), std::uint16_t(base + 3)});
}

MeshGeometry Cube() {
    MeshGeometry g;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int a = 0; a < 3; ++a) {
        // Cyclic order makes u and v the two axes lying in the face. Faces share no vertices,
        // since a cube corner needs three different normals: 24 vertices in all.
        const Vector3 n = axes[a], u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        AddFace(g, n * 0.5f - u * 0.5f - v * 0.5f, u, v, n);
        // Swapping u and v reverses the winding, so that opposite faces wind alike when seen from
        // outside.
        AddFace(g, -n * 0.5f - u * 0.5f - v * 0.5f, v, u, -n);
    }
    return g;
}

// Rings from the bottom to the top; `radiusAt` and `heightAt` give each ring's shape and
// `normalAt` its normal for a unit direction around the axis.
template <class Ring> MeshGeometry Lathe(int rings, int segments, Ring ring) {
    MeshGeometry g;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            // The last segment repeats the first at a full turn, so the quads below need no
            // wrap-around.
            const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 around{std::cos(angle), 0, std::sin(angle)};
            Vector3 position, normal;
            ring(r, around, position, normal);
            AddVertex(g, position, normal);
        }
    const int stride = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // The vertex at ring r, segment s; b is the one a ring higher. With 32 segments the
            // stride is 33, so r = 1, s = 2 gives a = 35 and b = 68.
            const auto a = static_cast<std::uint16_t>(r * stride + s);
            const auto b = static_cast<std::uint16_t>(a + stride);
            g.indices.insert(g.indices.end(),
                             {a, b, std::uint16_t(a + 1), std::uint16_t(a + 1), b, std::uint16_t(b + 1)});
        }
    return g;
}

// A sphere of radius 0.5 stretched by `middle` (the capsule's straight part) at its equator.
MeshGeometry Rounded(float middle, int rings, int segments) {
    return Lathe(rings, segments, [&](int r, Vector3 around, Vector3& position, Vector3& normal) {
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings) - kPi / 2;
        normal = around * std::cos(polar) + Vector3::Up() * std::sin(polar);
        // Moves the halves apart without touching the normals. With a middle of 1 the poles go
        // from -0.5 and 0.5 to -1 and 1; with 0 the shape stays a sphere.
        const float shift = polar < 0 ? -middle / 2 : (polar > 0 ? middle / 2 : 0);
        position = normal * 0.5f + Vector3{0, shift, 0};
    });
}

MeshGeometry Cylinder() {
    // The side, then the two caps as fans around their centre.
    MeshGeometry g = Lathe(1, 32, [](int r, Vector3 around, Vector3& position, Vector3& normal) {
        normal = around;
        position = around * 0.5f + Vector3{0, r == 0 ? -1.0f : 1.0f, 0};
    });
    for (const float y : {-1.0f, 1.0f}) {
        // As y is -1 or 1, n serves both as the cap's centre point and as its unit normal.
        const Vector3 n{0, y, 0};
        const auto centre = static_cast<std::uint16_t>(g.vertices.size());
        AddVertex(g, n, n);
        // The rim is added again because the side's vertices carry outward normals. Its 33 points
        // let the last triangle use centre + 33 without wrapping.
        for (int s = 0; s <= 32; ++s) {
            const float angle = 2 * kPi * static_cast<float>(s) / 32.0f;
            AddVertex(g, Vector3{std::cos(angle) * 0.5f, y, std::sin(angle) * 0.5f}, n);
        }
        for (int s = 0; s < 32; ++s)
            g.indices.insert(g.indices.end(), {centre, std::uint16_t(centre + 1 + s), std::uint16_t(centre + 2 + s)});
    }
    return g;
}

}  // namespace

MeshGeometry MeshGeometry::Build(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return Cube();
        case MeshKind::Sphere:
            return Rounded(0, 24, 32);
        case MeshKind::Capsule:
            return Rounded(1, 24, 32);
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Quad: {
            MeshGeometry g;
            AddFace(g, {-0.5f, -0.5f, 0}, Vector3::Right(), Vector3::Up(), {0, 0, -1});
            return g;
        }
        case MeshKind::Plane: {
            MeshGeometry g;
            AddFace(g, {-5, 0, -5}, Vector3::Forward() * 10, Vector3::Right() * 10, Vector3::Up());
            return g;
        }
    }
    // Reached only by a value outside the enumerators, which gets a cube.
    return Cube();
}

}  // namespace engine::draw
