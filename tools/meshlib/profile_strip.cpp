/*
 * Cuts a 2D profile into segments that each own both end points, so two neighbours can share a
 * blended normal or keep separate ones at the same place. The shapes turn those points into mesh
 * vertices and stitch them with the oriented helpers, which settle the winding from the vertex
 * normals.
 */
#include "tools/meshlib/profile_strip.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ink::meshlib {
namespace {

glm::vec2 rightOf(const glm::vec2& d) {
  const float l = glm::length(d);
  return l > 1e-9f ? glm::vec2(d.y, -d.x) / l : glm::vec2(0.0f);
}

}  // namespace

std::vector<ProfileSegment> profileSegments(const std::vector<glm::vec2>& points, bool closed, float creaseDegrees) {
  std::vector<ProfileSegment> out;
  std::vector<glm::vec2> profile;  // without repeated points, which have no direction
  for (const glm::vec2& p : points)
    if (profile.empty() || glm::length(p - profile.back()) > 1e-7f) profile.push_back(p);
  if (closed && profile.size() > 1 && glm::length(profile.front() - profile.back()) <= 1e-7f) profile.pop_back();
  const size_t n = profile.size();
  if (n < 2) return out;
  const size_t count = closed ? n : n - 1;
  std::vector<glm::vec2> normals(count);
  for (size_t s = 0; s < count; ++s) normals[s] = rightOf(profile[(s + 1) % n] - profile[s]);
  const float crease = std::cos(glm::radians(creaseDegrees));
  // The normal at the joint before segment s (between s-1 and s), from s's side.
  auto joint = [&](size_t s, size_t other) {
    const glm::vec2 mine = normals[s], theirs = normals[other];
    // At 40 degrees the limit is 0.766: a 30-degree bend (dot 0.866) blends, a square corner (dot
    // 0) keeps its own normal. Both segments at a blended joint reach the same sum, so no edge
    // shows.
    if (glm::dot(mine, theirs) < crease) return mine;
    const glm::vec2 sum = mine + theirs;
    return glm::length(sum) > 1e-9f ? glm::normalize(sum) : mine;
  };
  float distance = 0.0f;
  for (size_t s = 0; s < count; ++s) {
    const glm::vec2 a = profile[s], b = profile[(s + 1) % n];
    const bool hasPrev = closed || s > 0, hasNext = closed || s + 1 < count;
    ProfileSegment seg;
    seg[0] = {a, hasPrev ? joint(s, (s + count - 1) % count) : normals[s], distance};
    // Distance does not wrap on a closed profile: a unit square's last segment runs from 3 to 4,
    // not back to 0, which would squeeze the whole texture into it.
    distance += glm::length(b - a);
    seg[1] = {b, hasNext ? joint(s, (s + 1) % count) : normals[s], distance};
    out.push_back(seg);
  }
  return out;
}

void orientedTriangle(MeshBuilder& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vertex &va = mesh.at(a), &vb = mesh.at(b), &vc = mesh.at(c);
  const glm::vec3 cross = glm::cross(vb.position - va.position, vc.position - va.position);
  // Tests twice the area. Where a lathe profile touches the axis, one half of the quad collapses
  // and is dropped here.
  if (glm::length(cross) < 1e-10f) return;
  if (glm::dot(cross, va.normal + vb.normal + vc.normal) < 0.0f) mesh.triangle(a, c, b);
  else mesh.triangle(a, b, c);
}

void orientedQuad(MeshBuilder& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  orientedTriangle(mesh, a, b, c);
  orientedTriangle(mesh, a, c, d);
}

}  // namespace ink::meshlib
