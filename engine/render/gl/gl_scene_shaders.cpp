#include "engine/render/gl/gl_scene_shaders.h"

namespace legion::glsl {

// Every 3D shader shares the fog: linear in view depth, towards the horizon colour so that the
// ground melts into the sky instead of ending at an edge. Depth along the view axis is affine in
// the world position, so a per-vertex value interpolates exactly and the pixel pays one clamp.
#define LEGION_FOG_VERTEX_GLSL                                       \
    "uniform vec3 u_cameraPos;\n"                                    \
    "uniform vec3 u_cameraForward;\n"                                \
    "out float v_viewDepth;\n"                                       \
    "void SetFogDepth(vec3 world) {\n"                               \
    "    v_viewDepth = dot(world - u_cameraPos, u_cameraForward);\n" \
    "}\n"
#define LEGION_FOG_FRAGMENT_GLSL                                       \
    "uniform vec3 u_fogColor;\n" /* display space */                   \
    "uniform vec2 u_fog;\n"      /* start, 1 / (end - start) or 0 */   \
    "in float v_viewDepth;\n"                                          \
    "float FogAmount() {\n"                                            \
    "    return clamp((v_viewDepth - u_fog.x) * u_fog.y, 0.0, 1.0);\n" \
    "}\n"

// The sky is a coarse grid over the frame whose vertices carry the exact sky colour of their
// view ray (the gradient is smooth, so linear interpolation between them is invisible). It is
// drawn after the opaque world, on the far plane, so only pixels nothing else covered are shaded
// at all, and those run a pass-through shader: a software rasteriser pays for every pixel.
extern const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 a_ndc;
uniform mat4 u_invViewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform float u_exponent;
out vec3 v_color;
void main() {
    vec4 far = u_invViewProj * vec4(a_ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - u_cameraPos);
    float t = pow(clamp(dir.y, 0.0, 1.0), u_exponent);   // as Environment::SkyColor
    v_color = mix(u_horizon, u_zenith, t);
    gl_Position = vec4(a_ndc, 1.0, 1.0);
}
)";

extern const char* const kSkyFragment = R"(#version 330 core
in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); }
)";

// Meshes are lit per vertex: the shapes are flat-faced or low-poly round, and the only light
// terms (wrapped diffuse, hemisphere ambient, a faint rim) are smooth, so per-pixel lighting
// would cost far more for no visible gain. Light is added in linear space with a gamma of 2
// (square in, square root out), close to sRGB without pow().
//
// Fog comes in two variants of the same program. A mesh a few units across (a figure, a tree)
// spans a sliver of the fog's range, so its fog is computed per vertex too, and its pixels run a
// pass-through shader. The fog only bends inside such a mesh where it starts or ends, and there
// per-vertex fog is off by at most extent / (4 × fog range): under two steps of 8-bit colour for
// the 4 units the pass allows. Long meshes (the road, the ground) keep the fog per pixel.
//
// Small meshes with flat faces (cubes, tubes, wedges, spikes, quads) go one step further: every
// vertex of a face shares its normal, so their colours differ only by the faint rim term and the
// fog across a few centimetres of the face, and the face takes one colour (its last vertex's)
// with no interpolation at all ("#define LEGION_FLAT_FACES 1" with kMeshFlatFragment). Round
// meshes keep their smooth shading.
extern const char* const kMeshVertexBody = LEGION_FOG_VERTEX_GLSL R"(
#ifdef LEGION_FOG_PER_VERTEX
uniform vec3 u_fogColor;
uniform vec2 u_fog;
#endif
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec4 i_color;
uniform mat4 u_viewProj;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;     // linear, intensity included
uniform vec3 u_ambientSky;     // linear, intensity included
uniform vec3 u_ambientGround;
#ifdef LEGION_FOG_PER_VERTEX
// Only opaque meshes take this variant, so the alpha is not carried to the pixels: every
// interpolated channel costs the software rasteriser set-up per triangle and work per pixel.
#ifdef LEGION_FLAT_FACES
flat out vec3 v_color;         // display space
#else
out vec3 v_color;              // display space
#endif
#else
out vec4 v_color;              // display space
#endif
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    // The cofactor matrix is the inverse transpose up to a scale, and needs no inverse:
    // normals stay right under non-uniform scale (flattened spheres, long road boxes).
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactor * a_normal);
    // Wrapped diffuse: faces turned slightly away still catch some light, softer than a hard
    // terminator on low-poly shapes.
    float diffuse = clamp((dot(n, u_toLight) + 0.3) / 1.3, 0.0, 1.0);
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    float rim = 1.0 - max(dot(n, normalize(u_cameraPos - world.xyz)), 0.0);
    vec3 albedo = i_color.rgb * i_color.rgb;
    vec3 lit = albedo * (ambient + u_lightColor * diffuse) + u_ambientSky * (0.10 * rim * rim * rim);
    SetFogDepth(world.xyz);
#ifdef LEGION_FOG_PER_VERTEX
    v_color = mix(sqrt(lit), u_fogColor, clamp((v_viewDepth - u_fog.x) * u_fog.y, 0.0, 1.0));
#else
    v_color = vec4(sqrt(lit), i_color.a);
#endif
    gl_Position = u_viewProj * world;
}
)";

extern const char* const kMeshFragment = "#version 330 core\n" LEGION_FOG_FRAGMENT_GLSL R"(
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = vec4(mix(v_color.rgb, u_fogColor, FogAmount()), v_color.a);
}
)";

extern const char* const kMeshFoggedFragment = R"(#version 330 core
in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); }
)";

extern const char* const kMeshFlatFragment = R"(#version 330 core
flat in vec3 v_color;
out vec4 o_color;
void main() { o_color = vec4(v_color, 1.0); }
)";

// A blob shadow is a few units across at most, so its fog is worked out per vertex and folded into
// its opacity, as for the small meshes: the pixels only shape the blob.
extern const char* const kShadowVertex = "#version 330 core\n" LEGION_FOG_VERTEX_GLSL R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_shadow;   // centre, radius
layout(location = 2) in float i_opacity;
uniform mat4 u_viewProj;
uniform vec2 u_fog;                      // start, 1 / (end - start) or 0
out vec2 v_corner;
out float v_opacity;
void main() {
    v_corner = a_corner;
    vec3 world = i_shadow.xyz + vec3(a_corner.x * i_shadow.w, 0.01, a_corner.y * i_shadow.w);
    SetFogDepth(world);
    v_opacity = i_opacity * (1.0 - clamp((v_viewDepth - u_fog.x) * u_fog.y, 0.0, 1.0));
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

extern const char* const kShadowFragment = R"(#version 330 core
in vec2 v_corner;
in float v_opacity;
out vec4 o_color;
void main() {
    float r2 = dot(v_corner, v_corner);
    float a = v_opacity * clamp(1.0 - r2, 0.0, 1.0);
    o_color = vec4(0.16, 0.10, 0.05, a * a * 1.6);   // warm dark brown: grey looks dirty on sand
}
)";

extern const char* const kParticleVertex = "#version 330 core\n" LEGION_FOG_VERTEX_GLSL R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_positionSize;
layout(location = 2) in vec4 i_color;
layout(location = 3) in vec2 i_rotationShape;   // degrees, 0 soft / 1 square
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
out float v_shape;
void main() {
    float r = radians(i_rotationShape.x);
    vec2 q = vec2(cos(r) * a_corner.x - sin(r) * a_corner.y, sin(r) * a_corner.x + cos(r) * a_corner.y);
    vec3 world = i_positionSize.xyz + (u_cameraRight * q.x + u_cameraUp * q.y) * (i_positionSize.w * 0.5);
    v_corner = a_corner;
    v_color = i_color;
    v_shape = i_rotationShape.y;
    SetFogDepth(world);
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

extern const char* const kParticleFragment = "#version 330 core\n" LEGION_FOG_FRAGMENT_GLSL R"(
in vec2 v_corner;
in vec4 v_color;
in float v_shape;
out vec4 o_color;
void main() {
    float a = v_shape < 0.5 ? 1.0 - smoothstep(0.2, 1.0, length(v_corner)) : 1.0;
    o_color = vec4(mix(v_color.rgb, u_fogColor, FogAmount()), v_color.a * a);
}
)";

extern const char* const kLineVertex = "#version 330 core\n" LEGION_FOG_VERTEX_GLSL R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_viewProj;
out vec4 v_color;
void main() {
    v_color = a_color;
    SetFogDepth(a_position);
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

extern const char* const kLineFragment = "#version 330 core\n" LEGION_FOG_FRAGMENT_GLSL R"(
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = vec4(mix(v_color.rgb, u_fogColor, FogAmount()), v_color.a);
}
)";

}  // namespace legion::glsl
