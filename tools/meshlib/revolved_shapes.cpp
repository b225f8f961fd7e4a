/*
 * Makes round shapes by turning a profile about the Y axis. addCylinder and addTorus only compose
 * a profile for addLathe, which cuts it with profileSegments and lays a grid of columns for each
 * segment. Normals point right of the profile's direction, so a profile that climbs on its outer
 * side faces outwards.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "tools/meshlib/profile_strip.hpp"
#include "tools/meshlib/shapes.hpp"

namespace ink::meshlib {

void addLathe(MeshBuilder& mesh, const LatheSpec& spec) {
  const int segments = std::max(3, spec.segments);
  const float sweep = glm::radians(std::clamp(spec.sweepDegrees, 1.0f, 360.0f));
  float widest = 0.0f;
  for (const glm::vec2& p : spec.profile) widest = std::max(widest, std::abs(p.x));
  for (const ProfileSegment& seg : profileSegments(spec.profile, spec.closed, spec.creaseDegrees)) {
    // One ring of vertices per profile end; the seam repeats the first column so the UVs run on.
    uint32_t first = 0;
    for (int i = 0; i <= segments; ++i) {
      const float angle = sweep * float(i) / float(segments);
      const float c = std::cos(angle), s = std::sin(angle);
      for (const ProfilePoint& p : seg) {
        Vertex v;
        v.position = {p.position.x * c, p.position.y, p.position.x * s};
        v.normal = glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s);
        // Measured at the widest radius: at 0.5 a full turn spans u from 0 to about 3.14, and
        // narrower parts use the same span.
        v.uv = {angle * widest, p.distance};
        const uint32_t index = mesh.vertex(v);
        if (i == 0 && &p == &seg[0]) first = index;
      }
    }
    for (int i = 0; i < segments; ++i) {
      // Each column adds two vertices, so column i starts at first + 2i; this needs mesh.vertex to
      // hand out consecutive indices.
      const uint32_t a = first + uint32_t(i) * 2;
      orientedQuad(mesh, a, a + 2, a + 3, a + 1);
    }
  }
}

void addCylinder(MeshBuilder& mesh, float radius, float height, int segments, float topRadius, bool caps) {
  const float top = topRadius < 0.0f ? radius : topRadius;
  LatheSpec spec;
  spec.segments = segments;
  if (caps) spec.profile.push_back({0.0f, 0.0f});
  spec.profile.push_back({radius, 0.0f});
  spec.profile.push_back({top, height});
  // For a cone (topRadius 0) this repeats the point before it, and profileSegments drops the copy.
  if (caps) spec.profile.push_back({0.0f, height});
  addLathe(mesh, spec);
}

void addTorus(MeshBuilder& mesh, float majorRadius, float minorRadius, int segments, int sides) {
  LatheSpec spec;
  spec.segments = segments;
  spec.closed = true;
  // Five or more sides bend at most 72 degrees a corner and shade smoothly; three bend 120 and
  // stay faceted.
  spec.creaseDegrees = 90.0f;
  const int n = std::max(3, sides);
  for (int i = 0; i < n; ++i) {  // counter-clockwise, so the surface faces out
    const float a = glm::two_pi<float>() * float(i) / float(n);
    spec.profile.push_back({majorRadius + minorRadius * std::cos(a), minorRadius * std::sin(a)});
  }
  addLathe(mesh, spec);
}

}  // namespace ink::meshlib
