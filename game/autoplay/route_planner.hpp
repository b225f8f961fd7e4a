#pragma once
// Plans over a graph of route points: the walk goes straight when it can, otherwise through the points, between any
// two of which the way is clear. Points are on the floor; whether a leg is clear is asked of a WalkCheck.
#include <functional>
#include <vector>

#include "game/autoplay/path_planner.hpp"

namespace autoplay {

// Whether a person can walk straight from one floor point to another.
using WalkCheck = std::function<bool(const glm::vec3& from, const glm::vec3& to)>;

// The physics version: a sphere swept at waist height between the points hits nothing solid but the player, and the
// floor under the way has no gap and climbs in steps a person can take.
WalkCheck physicsWalkCheck(float radius = 0.3f, float waist = 0.9f);

class RoutePlanner : public PathPlanner {
 public:
  RoutePlanner(std::vector<glm::vec3> points, WalkCheck check);

  bool plan(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
            std::vector<glm::vec3>& corners) override;
  void forget() override;
  std::size_t pointCount() const { return points_.size(); }

 private:
  bool clear(int a, int b, std::span<const Blocker> blocked);
  bool walkable(const glm::vec3& a, const glm::vec3& b, std::span<const Blocker> blocked) const;

  std::vector<glm::vec3> points_;  // the route points, then the start and the goal of the current query
  WalkCheck check_;
  std::vector<signed char> edges_;  // clear from route point i to j: -1 unknown, 0 no, 1 yes
};

}  // namespace autoplay
