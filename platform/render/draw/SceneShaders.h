#pragma once
// The GLSL sources of the 3D view: the sky behind everything and the lit, instanced meshes.
namespace engine::draw::shaders {

// A triangle covering the screen; the sky's colour comes from a 256 x 1 gradient texture by
// the fragment's height, with a little noise so the gradient shows no bands.
inline constexpr const char* kSkyVertex = R"(#version 330 core
const vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
void main() { gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0); }
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
uniform sampler2D uSky;
uniform float uHeight;
out vec4 outColor;
float Noise(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    float t = clamp((gl_FragCoord.y - 0.5) / max(uHeight - 1.0, 1.0), 0.0, 1.0);
    vec3 sky = texture(uSky, vec2((0.5 + t * 255.0) / 256.0, 0.5)).rgb;
    outColor = vec4(sky + (Noise(gl_FragCoord.xy) - 0.5) / 255.0, 1.0);
}
)";

// Per instance: the placement matrix (four columns) and the material's colour.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iColumn0;
layout(location = 3) in vec4 iColumn1;
layout(location = 4) in vec4 iColumn2;
layout(location = 5) in vec4 iColumn3;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColor;
void main() {
    mat4 model = mat4(iColumn0, iColumn1, iColumn2, iColumn3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vLocal = aPosition;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

// Lambert light from one direction, a sky-tinted ambient, a soft highlight, darkened edges
// on cubes (so stacked cubes read as rounded blocks) and a fade into the sky far away.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uCamera;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform float uEdges;
uniform vec2 uFog;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, uLightDirection), 0.0);
    vec3 ambient = mix(uSkyBottom, uSkyTop, n.y * 0.5 + 0.5) * 0.25 + vec3(0.42);
    vec3 view = normalize(uCamera - vWorld);
    float highlight = pow(max(dot(reflect(-uLightDirection, n), view), 0.0), 24.0) * 0.25;
    vec3 lit = vColor.rgb * (ambient + diffuse * 0.62) + vec3(highlight);
    if (uEdges > 0.5) {
        vec3 d = 0.5 - abs(vLocal);
        float nearest = min(min(max(d.x, d.y), max(d.y, d.z)), max(d.x, d.z));
        lit *= mix(0.78, 1.0, smoothstep(0.0, 0.07, nearest));
    }
    float fog = smoothstep(uFog.x, uFog.y, distance(uCamera, vWorld));
    outColor = vec4(mix(lit, uSkyBottom, fog * 0.85), vColor.a);
}
)";

}  // namespace engine::draw::shaders
