/*
 * Holds the GLSL that turns meshes into lit, fogged pixels and then filters the finished picture.
 * The forward pair works in world space: skinning divides by the weight sum, so weights need not
 * add up to one, and fog comes last, over lighting and glow. The fullscreen vertices land at
 * (-1,-1), (3,-1) and (-1,3), covering the screen without a diagonal seam. Blur weights add up to
 * one, so brightness is kept. The composite tone maps after bloom and grain, while values may
 * still exceed one, and restores pixels outside the camera's rect at the very end.
 */
#include "engine/render_gl/gl_shader_sources.hpp"

namespace ink::gl::shaders {

// SKINNED blends up to four bones from the palette (a buffer texture, one column per texel).
const char* const kForwardVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 u_mainTexST;  // texture scale (xy) and offset (zw)
out vec3 v_world;
out vec3 v_local;
out vec3 v_normal;
out vec2 v_uv;
#ifdef VERTEX_COLOR
layout(location = 5) in vec4 a_color;
out vec4 v_color;
#endif
#ifdef SKINNED
layout(location = 3) in ivec4 a_bones;
layout(location = 4) in vec4 a_weights;
uniform samplerBuffer u_bones;
mat4 bone(int i) {
  int t = i * 4;
  return mat4(texelFetch(u_bones, t), texelFetch(u_bones, t + 1), texelFetch(u_bones, t + 2), texelFetch(u_bones, t + 3));
}
#endif
void main() {
  vec4 position = vec4(a_position, 1.0);
  vec3 normal = a_normal;
#ifdef SKINNED
  float total = a_weights.x + a_weights.y + a_weights.z + a_weights.w;
  if (total > 0.0) {
    mat4 skin = (bone(a_bones.x) * a_weights.x + bone(a_bones.y) * a_weights.y + bone(a_bones.z) * a_weights.z +
                 bone(a_bones.w) * a_weights.w) / total;
    position = skin * position;
    normal = mat3(skin) * normal;
  }
#endif
  vec4 world = u_model * position;
  v_world = world.xyz;
  v_local = a_position;
  v_normal = u_normalMatrix * normal;
  v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
#ifdef VERTEX_COLOR
  v_color = a_color;
#endif
  gl_Position = u_viewProjection * world;
}
)";

// Lights: params are range, cos of the half cone. LIT, LIGHTS (how many) with LIGHT0 and LIGHT1 (each one's type: 0
// directional, 1 point, 2 spot), the FOG_ mode, TEXTURED, CUTOUT and the surface kind are compiled in by #define
// (kSurfaceFunctions comes first).
const char* const kForwardFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_local;
in vec3 v_normal;
in vec2 v_uv;
#ifdef VERTEX_COLOR
in vec4 v_color;
#endif
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_ambient;
uniform vec4 u_lightPosition[2];
uniform vec3 u_lightDirection[2];
uniform vec3 u_lightColor[2];
uniform vec2 u_lightParams[2];
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec3 u_fogParams;  // start, end, density
#ifdef TEXTURED
uniform sampler2D u_mainTex;
#endif
#ifdef CUTOUT
uniform float u_cutoff;  // alpha below it is not drawn
#endif
out vec4 o_color;

#ifndef LIGHTS
#define LIGHTS 0
#endif

// Light i's share at this pixel; `type` is a constant, so the other types' code is folded away.
vec3 shade(int i, int type, vec3 n) {
  vec3 l = -u_lightDirection[i];
  float a = 1.0;
  if (type != 0) {
    vec3 toLight = u_lightPosition[i].xyz - v_world;
    float d = length(toLight);
    l = toLight / max(d, 1e-4);
    float x = min(d / u_lightParams[i].x, 1.0);
    a = (1.0 - x) / (1.0 + 25.0 * x * x);
    if (type == 2) a *= smoothstep(u_lightParams[i].y, mix(u_lightParams[i].y, 1.0, 0.2), dot(-l, u_lightDirection[i]));
  }
  return u_lightColor[i] * a * max(dot(n, l), 0.0);
}

void main() {
#ifdef TEXTURED
  vec4 surface = u_color * texture(u_mainTex, v_uv);
#else
  vec4 surface = u_color;
#endif
#ifdef VERTEX_COLOR
  surface *= v_color;
#endif
#ifdef CUTOUT
  if (surface.a < u_cutoff) discard;
#endif
  vec3 albedo = surface.rgb;
  float alpha = surface.a;
  vec3 n = normalize(v_normal);
  vec3 toEye = normalize(u_cameraPosition - v_world);
  surfaceShape(albedo, alpha, n, v_local);
  vec3 colour = albedo;
#ifdef LIT
  vec3 light = u_ambient;
#if LIGHTS > 0
  light += shade(0, LIGHT0, n);
#endif
#if LIGHTS > 1
  light += shade(1, LIGHT1, n);
#endif
  colour = albedo * light;
#endif
  colour += u_emission + surfaceGlow(n, toEye, v_local);
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
  float d = length(v_world - u_cameraPosition);
#if defined(FOG_LINEAR)
  float f = (u_fogParams.y - d) / max(u_fogParams.y - u_fogParams.x, 1e-4);
#elif defined(FOG_EXP)
  float f = exp(-u_fogParams.z * d);
#else
  float f = exp(-pow(u_fogParams.z * d, 2.0));
#endif
  colour = mix(u_fogColor, colour, clamp(f, 0.0, 1.0));
#endif
  o_color = vec4(colour, alpha);
}
)";

// One triangle over the screen; needs a bound (empty) VAO in a core profile.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Keeps only the light above the threshold, as the source for bloom. All channels are scaled by
// one factor taken from the brightest, so the hue survives: with a threshold of 1, the colour (2,
// 1, 0.5) has a peak of 2 and a factor of (2 - 1) / 2 = 0.5, giving (1, 0.5, 0.25). A peak at or
// below the threshold gives black, and the lower bound on the divisor avoids dividing zero by zero
// on black pixels. The factor grows smoothly from zero, so a pixel crossing the threshold does not
// pop.
const char* const kBrightFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform float u_threshold;
out vec4 o_color;
void main() {
  vec3 c = texture(u_source, v_uv).rgb;
  float peak = max(c.r, max(c.g, c.b));
  o_color = vec4(c * max(peak - u_threshold, 0.0) / max(peak, 1e-4), 1.0);
}
)";

// A 9-texel Gaussian in five taps: each side tap falls between two texels, so the filter reads both.
const char* const kBlurFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
out vec4 o_color;
void main() {
  vec3 c = texture(u_source, v_uv).rgb * 0.227027;
  c += (texture(u_source, v_uv + u_step * 1.384615).rgb + texture(u_source, v_uv - u_step * 1.384615).rgb) * 0.3162162;
  c += (texture(u_source, v_uv + u_step * 3.230769).rgb + texture(u_source, v_uv - u_step * 3.230769).rgb) * 0.0702703;
  o_color = vec4(c, 1.0);
}
)";

// Depth of field (blend towards the blurred image by circle of confusion), bloom, vignette, grain, tone mapping: each
// compiled in only when on. VIEWPORT leaves pixels outside the camera's rect as they are.
const char* const kCompositeFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_scene;
uniform sampler2D u_bloom;
uniform sampler2D u_depth;
uniform sampler2D u_sceneBlur;
uniform float u_bloomIntensity;
uniform vec3 u_focus;  // focus distance, blur scale, 1 when everything is blurred
uniform vec2 u_clip;   // near, far
uniform vec2 u_vignette;  // intensity, smoothness
uniform vec3 u_vignetteColor;
uniform vec2 u_grain;  // intensity, seed
uniform vec4 u_rect;   // the camera's viewport: x, y, width, height in 0..1
out vec4 o_color;

float linearDepth(float z) {
  float ndc = z * 2.0 - 1.0;
  return 2.0 * u_clip.x * u_clip.y / (u_clip.y + u_clip.x - ndc * (u_clip.y - u_clip.x));
}
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec3 c = texture(u_scene, v_uv).rgb;
#ifdef VIEWPORT
  vec3 untouched = c;
  vec2 q = (v_uv - u_rect.xy) / u_rect.zw;
#else
  vec2 q = v_uv;
#endif
#ifdef DEPTH_OF_FIELD
  vec3 blurred = texture(u_sceneBlur, v_uv).rgb;
  float d = linearDepth(texture(u_depth, v_uv).r);
  float coc = u_focus.z > 0.5 ? 1.0 : clamp(abs(d - u_focus.x) / max(d, 1e-3) * u_focus.y, 0.0, 1.0);
  c = mix(c, blurred, coc);
#endif
#ifdef BLOOM
  c += texture(u_bloom, v_uv).rgb * u_bloomIntensity;
#endif
#ifdef VIGNETTE
  float r = length(q - 0.5) * 1.4142;
  float v = smoothstep(1.0 - u_vignette.x, 1.0 - u_vignette.x + max(u_vignette.y, 1e-3), r);
  c = mix(c, u_vignetteColor, v * u_vignette.x);
#endif
#ifdef GRAIN
  c += (hash(gl_FragCoord.xy + u_grain.y) - 0.5) * u_grain.x * 0.2;
#endif
#ifdef TONE_MAP
  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
#endif
#ifdef VIEWPORT
  if (any(lessThan(q, vec2(0.0))) || any(greaterThan(q, vec2(1.0)))) c = untouched;
#endif
  o_color = vec4(c, 1.0);
}
)";

}  // namespace ink::gl::shaders
