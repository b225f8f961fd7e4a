/*
 * Stateless geometry helpers for the level rules. Height is y, and horizontal distances use x and
 * z only. Some work on plain points and boxes, others read a scene node, the collider boxes or the
 * level's rooms.
 */
#include "tools/levelgen/check/level_queries.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace levelgen {

float horizontalDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

float horizontalDistance(const glm::vec3& p, const Box& box) {
  // At most one side can be positive on each axis, and 0 wins between them. A point 3 past the box
  // in x and 4 in z is 5 away.
  const float dx = std::max({box.min.x - p.x, 0.0f, p.x - box.max.x});
  const float dz = std::max({box.min.z - p.z, 0.0f, p.z - box.max.z});
  return std::hypot(dx, dz);
}

std::optional<Box> volumeOf(const TreeNode& node) {
  for (const TreeNode* n : {&node}) {
    const TreeComponent* box = n->component("BoxCollider");
    if (!box) continue;
    // Without a usable m_Size the collider counts as a unit cube.
    glm::vec3 size(1);
    if (auto s = box->fields.find("m_Size"); s != box->fields.end() && s->is_array() && s->size() == 3)
      size = {(*s)[0].get<float>(), (*s)[1].get<float>(), (*s)[2].get<float>()};
    const glm::mat4 w = n->world();
    // The lengths of the matrix columns give the scale without the rotation, and the resulting box
    // lies along the world axes. Size 2 at scale 3 reaches 3 from the centre.
    const glm::vec3 scale(glm::length(glm::vec3(w[0])), glm::length(glm::vec3(w[1])), glm::length(glm::vec3(w[2])));
    const glm::vec3 half = size * scale * 0.5f, centre = n->worldPosition();
    return Box{centre - half, centre + half};
  }
  return std::nullopt;
}

bool clearLine(const LevelGeometry& g, const glm::vec3& a, const glm::vec3& b) {
  for (const ColliderBox& c : g.boxes) {
    if (isWalkable(c.kind)) continue;
    const float t = segmentHit(a, b, c.box);
    // A hit counts only between the segment's two ends, 0 to 1.
    if (t >= 0 && t <= 1) return false;
  }
  return true;
}

bool onFloor(const Level& level, const glm::vec3& p, float tolerance) {
  for (const Room& r : level.rooms) {
    // Moves on to the next room instead of failing, since rooms at different heights can cover the
    // same spot.
    if (!r.box.x.contains(p.x) || !r.box.z.contains(p.z)) continue;
    if (std::fabs(p.y - r.y) <= tolerance) return true;
    for (const Balcony& b : r.balconies)
      if (b.area.x.contains(p.x) && b.area.z.contains(p.z) && std::fabs(p.y - b.y) <= tolerance) return true;
  }
  return false;
}

std::pair<int, float> nearestRoutePoint(const std::vector<glm::vec3>& route, const glm::vec3& p) {
  int best = -1;
  float distance = 0;
  for (size_t i = 0; i < route.size(); ++i) {
    // Height counts half: a point 3 away on the level scores 3 and beats one 1 away but 6 higher,
    // which scores 4. The returned distance is this score, and a tie keeps the earlier point.
    const float d = horizontalDistance(route[i], p) + std::fabs(route[i].y - p.y) * 0.5f;
    if (best < 0 || d < distance) {
      best = int(i);
      distance = d;
    }
  }
  return {best, distance};
}

// The order of i and j does not matter, and equal indices give 0. Both must be valid, so a -1 from
// nearestRoutePoint has to be caught first.
float routeLength(const std::vector<glm::vec3>& route, int i, int j) {
  float length = 0;
  for (int k = std::min(i, j); k < std::max(i, j); ++k) length += glm::distance(route[size_t(k)], route[size_t(k) + 1]);
  return length;
}

}  // namespace levelgen
