/*
 * Builds the frame's vertex list by turning each shape or glyph into four corners that share one
 * set of parameters, which AddQuad expands into two triangles. Corners start at the lower left and
 * run counterclockwise.
 */
#include "platform/ui/draw/UiMesh.h"

#include <cmath>

namespace engine::draw {

namespace {
// Rounds to the nearest byte: 0.5 gives 127.5, which lround takes to 128.
void SetColor(UiVertex& v, Color c) {
    const auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(Clamp01(f) * 255.0f)); };
    v.rgba[0] = byte(c.r), v.rgba[1] = byte(c.g), v.rgba[2] = byte(c.b), v.rgba[3] = byte(c.a);
}
}  // namespace

// Corners 0, 1, 2 and 0, 2, 3 share the diagonal, so they must come in order around the quad.
void UiMesh::AddQuad(const UiVertex (&c)[4]) {
    vertices_.insert(vertices_.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

void UiMesh::AddShape(const UiShape& s) {
    // The quad reaches past the rectangle by the blur, so a soft edge fades out fully.
    const float grow = s.softness;
    const float hw = s.rect.width / 2, hh = s.rect.height / 2;
    const float cx = s.rect.x + hw, cy = s.rect.y + hh;
    UiVertex base{};
    SetColor(base, s.color);
    // The half sizes stay those of the rectangle itself, since the shader measures its edge from
    // them. With x 10, width 20 and softness 3, halfWidth is 10 while the quad spans 7 to 33.
    base.kind = kShape, base.halfWidth = hw, base.halfHeight = hh, base.radius = s.radius;
    base.softness = s.softness, base.fill = s.fill;
    UiVertex corners[4] = {base, base, base, base};
    const float dx[4] = {-1, 1, 1, -1}, dy[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        corners[i].u = dx[i] * (hw + grow);
        corners[i].v = dy[i] * (hh + grow);
        corners[i].x = cx + corners[i].u;
        corners[i].y = cy + corners[i].v;
    }
    AddQuad(corners);
}

void UiMesh::AddGlyph(Rect r, const float (&uv)[4], Color color, float softness) {
    UiVertex base{};
    SetColor(base, color);
    base.kind = kGlyph, base.softness = softness;
    UiVertex corners[4] = {base, base, base, base};
    const float xs[4] = {r.x, r.x + r.width, r.x + r.width, r.x};
    const float ys[4] = {r.y, r.y, r.y + r.height, r.y + r.height};
    const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
    const float vs[4] = {uv[3], uv[3], uv[1], uv[1]};  // atlas rows run top down
    for (int i = 0; i < 4; ++i) corners[i].x = xs[i], corners[i].y = ys[i], corners[i].u = us[i], corners[i].v = vs[i];
    AddQuad(corners);
}

}  // namespace engine::draw
