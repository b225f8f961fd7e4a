/*
 * Extrudes flat outlines along Z: fillPolygon triangulates them once and that fill serves both
 * faces, while the outlines' edges become strips of side quads. Only the sides need
 * orientContours, because their normals come from the outline's direction; the faces take either
 * direction. The fill comes before anything is added, so outlines it rejects leave the mesh
 * untouched.
 */
#include <algorithm>

#include "tools/meshlib/polygon_fill.hpp"
#include "tools/meshlib/profile_strip.hpp"
#include "tools/meshlib/shapes.hpp"
#include "tools/meshlib/uv_projection.hpp"

namespace ink::meshlib {
namespace {

bool inside(const glm::vec2& p, const std::vector<glm::vec2>& contour) {
  bool in = false;
  for (size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const glm::vec2 &a = contour[i], &b = contour[j];
    // A ray towards +x flips the answer at each edge it crosses. The uneven comparison counts a
    // shared corner once and skips level edges, so the division never sees b.y equal to a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Outlines turned so their sides face out of the material: outsides counter-clockwise, holes clockwise.
std::vector<std::vector<glm::vec2>> orientContours(const std::vector<std::vector<glm::vec2>>& contours) {
  std::vector<std::vector<glm::vec2>> out = contours;
  for (size_t c = 0; c < out.size(); ++c) {
    int depth = 0;
    // A frame has depth 0, its opening 1 and an island in the opening 2, so only the opening ends
    // up clockwise.
    for (size_t o = 0; o < contours.size(); ++o)
      if (o != c && !contours[c].empty() && inside(contours[c][0], contours[o])) ++depth;
    const bool hole = depth % 2 == 1;
    if ((signedArea2(out[c]) > 0.0f) == hole) std::reverse(out[c].begin(), out[c].end());
  }
  return out;
}

void addSides(MeshBuilder& mesh, const std::vector<glm::vec2>& contour, float half) {
  for (const ProfileSegment& seg : profileSegments(contour, true, 40.0f)) {
    uint32_t idx[4];
    int i = 0;
    for (float z : {-half, half})
      for (const ProfilePoint& p : seg)
        idx[i++] = mesh.vertex(Vertex{{p.position, z}, {p.normal, 0.0f}, {p.distance, -z}});
    // Vertices arrive as both ends at -half, then both at +half, so 0, 1, 3, 2 walks round the
    // quad.
    orientedQuad(mesh, idx[0], idx[1], idx[3], idx[2]);
  }
}

}  // namespace

void addPrism(MeshBuilder& mesh, const std::vector<std::vector<glm::vec2>>& contours, float depth) {
  const PolygonFill fill = fillPolygon(contours);
  const float half = std::max(depth, 0.0f) * 0.5f;
  for (float side : {1.0f, -1.0f}) {
    if (half <= 0.0f && side < 0.0f) break;
    const glm::vec3 normal(0.0f, 0.0f, side);
    std::vector<uint32_t> index;
    for (const glm::vec2& p : fill.points) {
      const glm::vec3 at(p, side * half);
      index.push_back(mesh.vertex(Vertex{at, normal, planarUv(at, normal)}));
    }
    for (size_t t = 0; t + 2 < fill.triangles.size(); t += 3)
      orientedTriangle(mesh, index[fill.triangles[t]], index[fill.triangles[t + 1]], index[fill.triangles[t + 2]]);
  }
  if (half <= 0.0f) return;
  for (const auto& contour : orientContours(contours)) addSides(mesh, contour, half);
}

}  // namespace ink::meshlib
