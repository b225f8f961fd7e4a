#pragma once
// Helpers shared by the swept shapes (lathe, sweep, tube): a 2D profile cut into segments with normals that are
// smooth across gentle joints and hard at creases, and quads stitched between rings of vertices.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/meshlib/mesh_builder.hpp"

namespace ink::meshlib {

struct ProfilePoint {
  glm::vec2 position{0.0f};
  glm::vec2 normal{0.0f};  // to the right of the profile's direction
  float distance = 0.0f;   // along the profile, in metres
};
using ProfileSegment = std::array<ProfilePoint, 2>;

std::vector<ProfileSegment> profileSegments(const std::vector<glm::vec2>& profile, bool closed, float creaseDegrees);

// Adds triangle (a, b, c) of the current slot, wound so it faces the way its vertices' normals point; skips it when
// it has no area.
void orientedTriangle(MeshBuilder& mesh, uint32_t a, uint32_t b, uint32_t c);
// Two triangles over the quad a-b-c-d (in order round it).
void orientedQuad(MeshBuilder& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d);

}  // namespace ink::meshlib
