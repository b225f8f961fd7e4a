#pragma once
// Places to stand near something: points on rings round it where there is floor at its own floor's height, the
// nearest to the bot first.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace autoplay {

// `base` is the floor under the thing; each ring's radius is in metres on the ground plane.
std::vector<glm::vec3> standingSpots(const glm::vec3& base, std::span<const float> radii, const glm::vec3& from);

}  // namespace autoplay

namespace autoplay {

// Tries spots in turn: the bot walks to the current one and moves on to the next once no way has led there for a
// while.
class SpotSearch {
 public:
  static constexpr float kGiveUpSeconds = 1.0f;

  void reset(std::vector<glm::vec3> spots);
  bool started() const { return started_; }
  // The spot to walk to now, or null once every spot was tried.
  const glm::vec3* current() const { return next_ < spots_.size() ? &spots_[next_] : nullptr; }
  // After a frame of walking to the current spot, whether the way there was found.
  void walked(bool noWay, float dt);

 private:
  std::vector<glm::vec3> spots_;
  std::size_t next_ = 0;
  float noWayFor_ = 0;
  bool started_ = false;
};

}  // namespace autoplay
