#include "engine/render_gl/gl_ui_shaders.hpp"

namespace ink::gl::shaders {

// Positions are in canvas units; the clip rect is in the same units.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_clip;
uniform mat4 u_canvasToClip;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_canvas;
flat out vec4 v_clip;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_canvas = a_position.xy;
  v_clip = a_clip;
  gl_Position = u_canvasToClip * vec4(a_position, 1.0);
}
)";

// Variants by define: IMAGE (straight-alpha texture) or COVERAGE (glyph atlas: alpha only) or neither (plain
// colour), CLIPPED. The output is premultiplied for blending.
const char* const kUiFragmentBody = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_canvas;
flat in vec4 v_clip;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
#ifdef CLIPPED
  if (any(lessThan(v_canvas, v_clip.xy)) || any(greaterThan(v_canvas, v_clip.zw))) discard;
#endif
#if defined(COVERAGE)
  vec4 c = vec4(v_color.rgb, v_color.a * texture(u_texture, v_uv).r);
#elif defined(IMAGE)
  vec4 c = v_color * texture(u_texture, v_uv);
#else
  vec4 c = v_color;
#endif
  o_color = vec4(c.rgb * c.a, c.a);
}
)";

}  // namespace ink::gl::shaders
