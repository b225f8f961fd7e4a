#include "engine/render_gl/gl_surface_shaders.hpp"

namespace ink::gl::shaders {

// Ink: value noise scrolled through the object over time darkens the colour towards u_surfaceColor, thins the alpha
// and bends the normal by the noise's slope. Dissolve: object-space noise below the amount is cut away, with a glowing
// rim just above it. Highlight: a tint, stronger at grazing angles, that shows even in the dark.
const char* const kSurfaceFunctions = R"(
uniform vec4 u_surfaceColor;
uniform vec4 u_surfaceParams;
uniform float u_time;

float hash3(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
float valueNoise(vec3 p) {
  vec3 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x), mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y);
  float b = mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x), mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y);
  return mix(a, b, f.z);
}

#if defined(INK)
void surfaceShape(inout vec3 albedo, inout float alpha, inout vec3 n, vec3 local) {
  vec3 p = local * u_surfaceParams.y + vec3(0.0, u_time * u_surfaceParams.x, u_time * u_surfaceParams.x * 0.37);
  float ink = valueNoise(p) * 0.65 + valueNoise(p * 2.3 + 5.1) * 0.35;
  vec2 slope = vec2(valueNoise(p + vec3(0.11, 0, 0)) - ink, valueNoise(p + vec3(0, 0, 0.11)) - ink) * 9.0;
  n = normalize(n + u_surfaceParams.z * vec3(slope.x, 0.0, slope.y));
  albedo = mix(albedo, u_surfaceColor.rgb, smoothstep(0.35, 0.75, ink));
  alpha *= mix(0.55, 1.0, ink);
}
vec3 surfaceGlow(vec3 n, vec3 toEye, vec3 local) { return vec3(0.0); }
#elif defined(DISSOLVE)
float dissolveNoise;
void surfaceShape(inout vec3 albedo, inout float alpha, inout vec3 n, vec3 local) {
  dissolveNoise = valueNoise(local * u_surfaceParams.z) * 0.7 + valueNoise(local * u_surfaceParams.z * 2.7 + 3.3) * 0.3;
  if (dissolveNoise < u_surfaceParams.x) discard;
}
vec3 surfaceGlow(vec3 n, vec3 toEye, vec3 local) {
  float edge = u_surfaceParams.x > 0.0 ? 1.0 - smoothstep(0.0, max(u_surfaceParams.y, 1e-4), dissolveNoise - u_surfaceParams.x) : 0.0;
  return u_surfaceColor.rgb * edge;
}
#else
void surfaceShape(inout vec3 albedo, inout float alpha, inout vec3 n, vec3 local) {}
#if defined(HIGHLIGHT)
vec3 surfaceGlow(vec3 n, vec3 toEye, vec3 local) {
  float rim = 1.0 - max(dot(n, toEye), 0.0);
  return u_surfaceColor.rgb * u_surfaceParams.x * (0.25 + 0.75 * rim * rim);
}
#else
vec3 surfaceGlow(vec3 n, vec3 toEye, vec3 local) { return vec3(0.0); }
#endif
#endif
)";

}  // namespace ink::gl::shaders
