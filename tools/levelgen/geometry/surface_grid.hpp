#pragma once
// Flat rectangles of a room emitted as quads with baked shading: the rectangle is cut along lines near the room's
// corners so the vertex colours darken into the corners (the renderer multiplies them into the surface), with a
// little seeded grime so large faces are not flat.
#include <functional>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/meshlib/mesh_builder.hpp"

namespace levelgen {

using ink::meshlib::MeshBuilder;

// A plane in the world: `origin + u * uAxis + v * vAxis`, facing `normal`.
struct SurfaceFrame {
  glm::vec3 origin{0}, uAxis{1, 0, 0}, vAxis{0, 0, 1}, normal{0, 1, 0};
  glm::vec3 at(float u, float v) const { return origin + u * uAxis + v * vAxis; }
};

// How dark a point is (1 = untouched), given its world position.
using Shade = std::function<float(const glm::vec3&)>;

struct GridRect {
  float u0, u1, v0, v1;
};

// Emits `r` with `material`, cut at every line of `uCuts` and `vCuts` inside it. UVs are the world distances along the
// frame's axes (plus `uvOffset`), so textures keep their size on every face.
void emitRect(MeshBuilder& mesh, const std::string& material, const SurfaceFrame& frame, const GridRect& r, const std::vector<float>& uCuts,
              const std::vector<float>& vCuts, const Shade& shade, glm::vec2 uvOffset = glm::vec2(0));

// A box with its faces shaded by `shade` at their corners (trims, rails, steps).
void emitBox(MeshBuilder& mesh, const std::string& material, const glm::vec3& min, const glm::vec3& max, const Shade& shade);

// Seeded variation in 0..1 of a world position, stable across runs.
float grime(const glm::vec3& p);

}  // namespace levelgen
