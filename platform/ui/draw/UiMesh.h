#pragma once
// The vertices of a frame's UI, as quads of two triangles. Every quad carries a shape the
// fragment shader draws: a rounded rectangle (a plain one has radius 0, a circle the radius
// of half its size) with an optional soft edge and radial fill, or a glyph of the atlas.
#include <cstdint>
#include <vector>

#include "platform/reflect/Math.h"

namespace engine::draw {

struct UiVertex {
    float x, y;  // pixels from the lower left corner
    float u, v;  // shape: pixels from the quad's centre; glyph: atlas coordinates
    std::uint8_t rgba[4];
    float kind;  // kShape or kGlyph
    float halfWidth, halfHeight, radius;
    float softness;  // shape: edge blur in pixels; glyph: extra blur in distance units
    float fill;      // shape: the revealed share of a clockwise sweep from the top
};

struct UiShape {
    Rect rect;
    Color color;
    float radius = 0;
    float softness = 0;
    float fill = 1;
};

class UiMesh {
public:
    static constexpr float kShape = 0;
    static constexpr float kGlyph = 1;

    void Clear() { vertices_.clear(); }
    void AddShape(const UiShape& shape);
    // A glyph quad at `rect` showing the atlas region `uv` (u0, v0, u1, v1).
    void AddGlyph(Rect rect, const float (&uv)[4], Color color, float softness);
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    std::size_t Size() const { return vertices_.size(); }

private:
    void AddQuad(const UiVertex (&corners)[4]);
    std::vector<UiVertex> vertices_;
};

}  // namespace engine::draw
