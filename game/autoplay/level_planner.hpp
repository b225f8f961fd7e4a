#pragma once
// The bot's planner for a level: paths over the scene's navigation mesh when it has one, and over its route points
// (and straight lines) when it has none. A mesh cannot leave out what the bot found shut, so a path that would cross
// a blocked place is planned over the route points instead.
#include <array>
#include <memory>

#include "game/autoplay/path_planner.hpp"
#include "game/autoplay/route_planner.hpp"

namespace autoplay {

class LevelPlanner : public PathPlanner {
 public:
  explicit LevelPlanner(std::unique_ptr<RoutePlanner> route) : route_(std::move(route)) {}

  bool plan(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
            std::vector<glm::vec3>& corners) override;
  void forget() override { route_->forget(); }

  // How many plans went over the mesh and how many over the route points.
  int meshPlans() const { return meshPlans_; }
  int routePlans() const { return routePlans_; }

 private:
  bool planOnMesh(const glm::vec3& from, const glm::vec3& to, std::span<const Blocker> blocked,
                  std::vector<glm::vec3>& corners);

  std::unique_ptr<RoutePlanner> route_;
  std::array<glm::vec3, 128> buffer_{};
  int meshPlans_ = 0, routePlans_ = 0;
};

}  // namespace autoplay
