/*
 * Builds tubes and mouldings along a polyline. addTube rounds the path's corners, then carries one
 * frame from point to point and joins shared rings of vertices, so its wall shades smoothly
 * through bends. addSweep works segment by segment with separate vertices, so path corners stay
 * hard, and mitres the ends so neighbours meet. Both first drop repeated points from the given
 * path, since directions come from differences between points, and add any end caps last, with
 * vertices of their own.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "tools/meshlib/polygon_fill.hpp"
#include "tools/meshlib/profile_strip.hpp"
#include "tools/meshlib/shapes.hpp"
#include "tools/meshlib/uv_projection.hpp"

namespace ink::meshlib {
namespace {

glm::vec3 safeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
  const float l = glm::length(v);
  return l > 1e-9f ? v / l : fallback;
}

// Drops points that repeat the one before, which would give no direction.
std::vector<glm::vec3> distinctPoints(const std::vector<glm::vec3>& path) {
  std::vector<glm::vec3> out;
  for (const glm::vec3& p : path)
    if (out.empty() || glm::length(p - out.back()) > 1e-6f) out.push_back(p);
  return out;
}

// The path with each inner corner replaced by a circular arc of `radius` (smaller where the segments are short).
std::vector<glm::vec3> roundCorners(const std::vector<glm::vec3>& path, float radius, int arcSegments) {
  if (radius <= 0.0f || path.size() < 3) return path;
  std::vector<glm::vec3> out{path.front()};
  for (size_t k = 1; k + 1 < path.size(); ++k) {
    const glm::vec3 in = path[k] - path[k - 1], outDir = path[k + 1] - path[k];
    const glm::vec3 a = glm::normalize(in), b = glm::normalize(outDir);
    const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // A straight joint needs no arc and would divide by tan(0) below; a full reversal has no
    // single plane to bend in.
    if (turn < 1e-3f || turn > glm::pi<float>() - 1e-3f) {
      out.push_back(path[k]);
      continue;
    }
    // Distance from the corner to where the arc starts. Capping it at half of each neighbouring
    // segment keeps two arcs from overlapping: a square corner with radius 0.5 beside a 0.6
    // segment gets reach 0.3 and so radius 0.3.
    const float reach = std::min({radius * std::tan(turn * 0.5f), glm::length(in) * 0.5f, glm::length(outDir) * 0.5f});
    const float r = reach / std::tan(turn * 0.5f);
    const glm::vec3 start = path[k] - a * reach;
    // The part of b at right angles to a points to the inside of the bend, where the centre lies.
    const glm::vec3 n = glm::normalize(b - a * glm::dot(a, b));
    const glm::vec3 centre = start + n * r;
    const int steps = std::max(1, arcSegments);
    for (int i = 0; i <= steps; ++i) {
      const float t = turn * float(i) / float(steps);
      out.push_back(centre - n * r * std::cos(t) + a * r * std::sin(t));
    }
  }
  out.push_back(path.back());
  return out;
}

void disc(MeshBuilder& mesh, const std::vector<uint32_t>& ring, const glm::vec3& normal) {
  std::vector<glm::vec3> corners;
  for (uint32_t i : ring) corners.push_back(mesh.at(i).position);
  mesh.face(corners, normal);
}

// Fills a closed profile placed in a ring (its points in `ring`, profile order) facing `outward`.
void capProfile(MeshBuilder& mesh, const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& placed,
                const glm::vec3& outward) {
  const PolygonFill fill = fillPolygon({profile});
  if (fill.points.size() != profile.size()) return;  // self-crossing profile: leave the end open
  std::vector<uint32_t> index;
  // The placed points must match the profile one for one, because the fill's triangle indices are
  // used on them directly.
  for (const glm::vec3& p : placed) index.push_back(mesh.vertex(Vertex{p, outward, planarUv(p, outward)}));
  for (size_t i = 0; i + 2 < fill.triangles.size(); i += 3)
    orientedTriangle(mesh, index[fill.triangles[i]], index[fill.triangles[i + 1]], index[fill.triangles[i + 2]]);
}

}  // namespace

void addTube(MeshBuilder& mesh, const TubeSpec& spec) {
  const std::vector<glm::vec3> path = roundCorners(distinctPoints(spec.path), spec.bendRadius, spec.bendSegments);
  if (path.size() < 2 || spec.radius <= 0.0f) return;
  const int sides = std::max(3, spec.sides);
  glm::vec3 tangent = glm::normalize(path[1] - path[0]);
  // World up seeds the frame; close to vertical the cross product would shrink towards zero, so X
  // takes over.
  glm::vec3 normal = safeNormalize(glm::cross(tangent, std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)),
                                   glm::vec3(1, 0, 0));
  float along = 0.0f;
  std::vector<std::vector<uint32_t>> rings;
  for (size_t k = 0; k < path.size(); ++k) {
    const glm::vec3 next = k + 1 < path.size() ? glm::normalize(path[k + 1] - path[k]) : tangent;
    // The ring faces halfway between the arriving and leaving directions; tangent still holds the
    // arriving one until the end of the loop body.
    const glm::vec3 here = k == 0 ? next : safeNormalize(tangent + next, next);
    // Parallel transport: turn the normal with the tangent, so the rings do not twist.
    normal = safeNormalize(normal - here * glm::dot(normal, here), normal);
    const glm::vec3 binormal = glm::cross(here, normal);
    if (k > 0) along += glm::length(path[k] - path[k - 1]);
    std::vector<uint32_t> ring;
    // The last vertex repeats the first position with u at the full circumference, so the texture
    // does not run back across one side.
    for (int i = 0; i <= sides; ++i) {
      const float a = glm::two_pi<float>() * float(i) / float(sides);
      const glm::vec3 dir = normal * std::cos(a) + binormal * std::sin(a);
      ring.push_back(mesh.vertex(Vertex{path[k] + dir * spec.radius, dir, {a * spec.radius, along}}));
    }
    if (!rings.empty())
      for (int i = 0; i < sides; ++i) orientedQuad(mesh, rings.back()[i], rings.back()[i + 1], ring[i + 1], ring[i]);
    rings.push_back(std::move(ring));
    tangent = next;
  }
  if (!spec.caps) return;
  for (bool start : {true, false}) {
    const std::vector<uint32_t>& ring = start ? rings.front() : rings.back();
    const glm::vec3 dir = start ? path[0] - path[1] : path.back() - path[path.size() - 2];
    // Leaves out the repeated seam vertex, which would give the cap a zero-length edge.
    disc(mesh, {ring.begin(), ring.end() - 1}, glm::normalize(dir));
  }
}

void addSweep(MeshBuilder& mesh, const SweepSpec& spec) {
  std::vector<glm::vec3> path = distinctPoints(spec.path);
  // The closing segment is made by wrapping round, so a repeated end point would leave it without
  // a direction.
  if (spec.closedPath && path.size() > 2 && glm::length(path.front() - path.back()) < 1e-6f) path.pop_back();
  if (path.size() < 2 || spec.profile.size() < 2) return;
  const size_t n = path.size();
  const size_t segmentCount = spec.closedPath ? n : n - 1;
  auto tangentOf = [&](size_t s) { return glm::normalize(path[(s + 1) % n] - path[s]); };
  auto sideOf = [&](size_t s) {
    const glm::vec3 t = tangentOf(s);
    // Y cross tangent gives the side: travelling along +Z it is +X. Near vertical, -Z stands in
    // for Y, and travelling up still gives +X.
    return safeNormalize(glm::cross(std::abs(t.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1), t), {1, 0, 0});
  };
  // The mitred direction and stretch at path point k, between segments k-1 and k.
  auto mitre = [&](size_t k, size_t s) {
    const bool inner = spec.closedPath || (k > 0 && k + 1 < n);
    const glm::vec3 own = sideOf(s);
    if (!inner) return own;
    const glm::vec3 before = sideOf((k + segmentCount - 1) % segmentCount), after = sideOf(k % segmentCount);
    const glm::vec3 m = safeNormalize(before + after, own);
    // Stretching keeps the profile at its full offset from the segment: at a square corner the dot
    // is 0.707 and the length 1.414. The floor of 0.2 limits spikes to five times, reached at
    // turns of about 157 degrees and more.
    return m / std::max(glm::dot(m, own), 0.2f);
  };
  const auto profile = profileSegments(spec.profile, spec.closedProfile, spec.creaseDegrees);
  float along = 0.0f;
  for (size_t s = 0; s < segmentCount; ++s) {
    const size_t k0 = s, k1 = (s + 1) % n;
    const glm::vec3 side = sideOf(s), up = glm::normalize(glm::cross(tangentOf(s), side));
    const glm::vec3 m0 = mitre(k0, s), m1 = mitre(k1, s);
    const float length = glm::length(path[k1] - path[k0]);
    for (const ProfileSegment& seg : profile) {
      uint32_t idx[4];
      int i = 0;
      for (int end = 0; end < 2; ++end)
        for (const ProfilePoint& p : seg) {
          const glm::vec3 base = end ? path[k1] : path[k0];
          const glm::vec3 mitred = end ? m1 : m0;
          // Uses the unmitred side, since the mitre slants the segment's ends and not its surface.
          const glm::vec3 normal = glm::normalize(side * p.normal.x + up * p.normal.y);
          idx[i++] = mesh.vertex(Vertex{base + mitred * p.position.x + up * p.position.y, normal,
                                        {along + (end ? length : 0.0f), p.distance}});
        }
      orientedQuad(mesh, idx[0], idx[2], idx[3], idx[1]);
    }
    along += length;
  }
  if (!spec.caps || !spec.closedProfile || spec.closedPath) return;
  for (bool start : {true, false}) {
    const size_t k = start ? 0 : n - 1, s = start ? 0 : segmentCount - 1;
    const glm::vec3 side = sideOf(s), up = glm::normalize(glm::cross(tangentOf(s), side));
    std::vector<glm::vec3> placed;
    // The plain side is enough here: mitre returns it unchanged at the ends of an open path, so
    // cap and walls meet.
    for (const glm::vec2& p : spec.profile) placed.push_back(path[k] + side * p.x + up * p.y);
    capProfile(mesh, spec.profile, placed, start ? -tangentOf(s) : tangentOf(s));
  }
}

}  // namespace ink::meshlib
