/*
 * Decides from a material which special surface it gets, which shader variant that needs and which
 * values feed it. The kind from surfaceKindOf selects both the #define and the meaning of the
 * parameter vector, so the same kind must be passed to surfaceDefine and surfaceValues. The order
 * of the parameters has to match what the GLSL of that kind reads from u_surfaceParams.
 */
#include "engine/render_gl/gl_surface.hpp"

#include "engine/render/material.hpp"

namespace ink::gl {

namespace {
// The shader name's last path segment: "Custom/Dissolve" is a dissolve.
std::string kindName(const std::string& shader) {
  // A name without a slash is used whole, and one that ends in a slash gives an empty kind, which
  // matches no special surface.
  const size_t slash = shader.rfind('/');
  return slash == std::string::npos ? shader : shader.substr(slash + 1);
}
float floatOr(const Material& m, const char* name, float fallback) {
  return m.hasProperty(name) ? m.getFloat(name) : fallback;
}
glm::vec4 colorOr(const Material& m, const char* name, glm::vec4 fallback) {
  return m.hasProperty(name) ? m.getColor(name) : fallback;
}
}  // namespace

// The order of the tests is the priority: a dissolve or ink material keeps its kind even when its
// highlight strength is above zero, because a surface has only one kind.
SurfaceKind surfaceKindOf(const Material& m) {
  const std::string kind = kindName(m.shader);
  if (kind == "Dissolve") return SurfaceKind::Dissolve;
  if (kind == "Ink") return SurfaceKind::Ink;
  // A highlight is switched on an interactable's own material at run time, whatever its shader.
  if (kind == "Highlight" || m.getFloat("_HighlightStrength") > 0.0f) return SurfaceKind::Highlight;
  return SurfaceKind::Standard;
}

const char* surfaceDefine(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Highlight: return "#define HIGHLIGHT\n";
    case SurfaceKind::Ink: return "#define INK\n";
    case SurfaceKind::Dissolve: return "#define DISSOLVE\n";
    case SurfaceKind::Standard: break;
  }
  return "";
}

SurfaceValues surfaceValues(const Material& m, SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Highlight:
      // Only x is read: it scales the tint. A material whose shader is named Highlight but sets no
      // strength glows at full strength 1.
      return {colorOr(m, "_HighlightColor", {1.0f, 0.8f, 0.45f, 1.0f}), {floatOr(m, "_HighlightStrength", 1.0f), 0, 0, 0}};
    case SurfaceKind::Ink:
      return {colorOr(m, "_InkColor", {0.02f, 0.02f, 0.05f, 1.0f}),
          {floatOr(m, "_ScrollSpeed", 0.15f), floatOr(m, "_InkScale", 2.0f), floatOr(m, "_Distortion", 0.5f), 0}};
    case SurfaceKind::Dissolve: {
      // Materials without their own amount reuse the alpha cutoff. With an amount of 0.3 and an
      // edge width of 0.05, noise below 0.3 is cut away and the rim glow fades out between 0.3 and
      // 0.35.
      const float amount = m.hasProperty("_DissolveAmount") ? m.getFloat("_DissolveAmount") : m.getFloat("_Cutoff");
      // The default edge red is above 1; a half-float target keeps it, while an 8-bit one clamps
      // it.
      return {colorOr(m, "_EdgeColor", {2.0f, 0.6f, 0.1f, 1.0f}),
          {amount, floatOr(m, "_EdgeWidth", 0.05f), floatOr(m, "_NoiseScale", 4.0f), 0}};
    }
    case SurfaceKind::Standard: break;
  }
  return {};
}

bool isTransparentSurface(const Material& m) {
  // The margin below 1 keeps an alpha that is off by rounding opaque. The name tests match
  // anywhere in the full shader name and are case-sensitive, so a folder called "Transparent"
  // counts as well.
  return surfaceKindOf(m) == SurfaceKind::Ink || m.color().a < 0.999f ||
         m.shader.find("Transparent") != std::string::npos || m.shader.find("Fade") != std::string::npos;
}

}  // namespace ink::gl
