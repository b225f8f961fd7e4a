#include "engine/render_gl/gl_ui_shaders.hpp"

namespace ink::gl::shaders {

// Positions are in canvas units; the clip rect is in the same units (everything when not clipped).
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_clip;
layout(location = 4) in float a_coverage;
uniform mat4 u_canvasToClip;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_canvas;
flat out vec4 v_clip;
flat out float v_coverage;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_canvas = a_position.xy;
  v_clip = a_clip;
  v_coverage = a_coverage;
  gl_Position = u_canvasToClip * vec4(a_position, 1.0);
}
)";

// Textures hold straight alpha (coverage for glyphs); the output is premultiplied for blending.
const char* const kUiFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec2 v_canvas;
flat in vec4 v_clip;
flat in float v_coverage;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  if (any(lessThan(v_canvas, v_clip.xy)) || any(greaterThan(v_canvas, v_clip.zw))) discard;
  vec4 t = texture(u_texture, v_uv);
  vec4 c = v_coverage > 0.5 ? vec4(v_color.rgb, v_color.a * t.r) : v_color * t;
  o_color = vec4(c.rgb * c.a, c.a);
}
)";

}  // namespace ink::gl::shaders
