#include "game/autoplay/level_planner.hpp"

#include <algorithm>

#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/navigation.hpp"

namespace autoplay {

bool LevelPlanner::planOnMesh(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
                              std::vector<glm::vec3>& corners) {
  ink::Navigation* navigation = ink::Navigation::find();
  ink::NavMesh* mesh = navigation ? navigation->mesh() : nullptr;
  if (!mesh) return false;
  const ink::NavMesh::Path path = mesh->findPath(from, to, buffer_);
  if (!path.complete || path.corners == 0) return false;
  corners.assign(buffer_.begin(), buffer_.begin() + path.corners);
  glm::vec3 previous = from;
  for (const glm::vec3& corner : corners) {
    if (std::any_of(blocked.begin(), blocked.end(), [&](const Blocker& b) { return b.crosses(previous, corner); }))
      return false;
    previous = corner;
  }
  return true;
}

bool LevelPlanner::plan(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
                        std::vector<glm::vec3>& corners) {
  if (planOnMesh(from, to, blocked, corners)) {
    ++meshPlans_;
    return true;
  }
  ++routePlans_;
  return route_->plan(from, to, blocked, corners);
}

}  // namespace autoplay
