#pragma once
// Plans the bot's way between two points of a level as a list of corners to walk through. Kept behind this
// interface so the level's route graph and a navigation mesh serve alike.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace autoplay {

// A place the bot has found shut or dangerous (a closed door, a Searcher): no leg of a path may cross it.
struct Blocker {
  glm::vec3 min{0.0f}, max{0.0f};
  // Whether the walk from `a` to `b`, on the ground plane, crosses this box.
  bool crosses(const glm::vec3& a, const glm::vec3& b) const;
  bool contains(const glm::vec3& p) const;
};

class PathPlanner {
 public:
  virtual ~PathPlanner() = default;
  // Corners from `from` (not included) to `to` (the last one); false when there is no way.
  virtual bool plan(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
                    std::vector<glm::vec3>& corners) = 0;
  // The level may have changed (a door moved): forget what was learnt about it.
  virtual void forget() {}
};

}  // namespace autoplay
