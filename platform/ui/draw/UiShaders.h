/*
 * One vertex and one fragment stage serve shapes and glyphs alike, the fragment stage choosing by
 * the vertex's kind. The attribute locations must match those set in UiRenderer::EnsureGpu.
 */
#pragma once
// The GLSL sources of the UI: rounded shapes with soft edges and radial fill, and glyphs
// drawn from their distance fields with edges smoothed over one screen pixel.
namespace engine::draw::shaders {

// Maps pixels to clip space: x of 0 goes to -1, half of uScreen to 0, the full width to 1. The
// flat outputs are equal at all corners of a quad, so they need no interpolation.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aShape;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;  // kind, half width, half height, radius
layout(location = 4) in vec2 aExtra;   // softness, fill
uniform vec2 uScreen;
out vec2 vShape;
out vec4 vColor;
flat out vec4 vParams;
flat out vec2 vExtra;
void main() {
    vShape = aShape;
    vColor = aColor;
    vParams = aParams;
    vExtra = aExtra;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In Shape, distance is negative inside and 0 on the edge, where coverage is 0.5. Passing x before
// y to atan makes the angle run clockwise from the top: a point straight to the right has turn
// 0.25, so a fill of 0.5 reveals the right half.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vShape;
in vec4 vColor;
flat in vec4 vParams;
flat in vec2 vExtra;
uniform sampler2D uAtlas;
out vec4 outColor;
const float kPi = 3.14159265;
float Shape() {
    vec2 halfSize = vParams.yz;
    float radius = min(vParams.w, min(halfSize.x, halfSize.y));
    vec2 q = abs(vShape) - halfSize + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float soft = max(vExtra.x, 0.75);
    float coverage = 1.0 - smoothstep(-soft, soft, distance);
    if (vExtra.y < 1.0) {
        float turn = atan(vShape.x, vShape.y) / (2.0 * kPi);
        if (turn < 0.0) turn += 1.0;
        coverage *= step(turn, vExtra.y);
    }
    return coverage;
}
float Glyph() {
    float d = texture(uAtlas, vShape).r;
    float w = max(fwidth(d), 0.001) * 0.75 + vExtra.x;
    return smoothstep(0.5 - w, 0.5 + w, d);
}
void main() {
    float coverage = vParams.x < 0.5 ? Shape() : Glyph();
    outColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace engine::draw::shaders
