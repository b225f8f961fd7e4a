#pragma once
// The special surfaces content asks for by shader name, and the two uniform vectors each reads (internal to the GL
// renderer). Names and properties are listed in README.md.
#include <string>

#include <glm/vec4.hpp>

namespace ink {
class Material;
}

namespace ink::gl {

enum class SurfaceKind { Standard, Highlight, Ink, Dissolve };

struct SurfaceValues {
  glm::vec4 color{0.0f};   // highlight tint, ink's second colour, dissolve edge colour
  glm::vec4 params{0.0f};  // per kind, see surfaceValues()
};

SurfaceKind surfaceKindOf(const Material& m);
// The #define line of the kind's shader variant ("" for Standard).
const char* surfaceDefine(SurfaceKind kind);
SurfaceValues surfaceValues(const Material& m, SurfaceKind kind);
// Ink is see-through by nature; the others follow the material's alpha and shader name.
bool isTransparentSurface(const Material& m);

}  // namespace ink::gl
