/*
 * Samples rings of points round a thing, keeps those with floor close to the base height and sorts
 * them by ground distance from the bot. SpotSearch then works down such a list, fed each frame
 * with whether a way was found.
 */
#include "game/autoplay/standing_spots.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/autoplay/senses.hpp"

namespace autoplay {

namespace {
constexpr int kSpotsPerRing = 12;
constexpr float kSameFloor = 0.5f;  // metres of height that still count as the floor the thing stands on

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

std::vector<glm::vec3> standingSpots(const glm::vec3& base, std::span<const float> radii, const glm::vec3& from) {
  auto* world = ink::Engine::current().findService<ink::PhysicsWorld>();
  std::vector<glm::vec3> spots;
  for (float radius : radii)
    for (int i = 0; i < kSpotsPerRing; ++i) {
      const float a = glm::radians(360.0f * static_cast<float>(i) / kSpotsPerRing);
      const glm::vec3 p = base + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * radius;
      if (!world) {
        spots.push_back(p);
        continue;
      }
      // The ray starts 1.2 m above the base and runs 2.5 m down, so it can meet floor up to 1.3 m
      // below; kSameFloor then narrows that to half a metre either way.
      auto floor = world->raycast(p + glm::vec3(0, 1.2f, 0), glm::vec3(0, -1, 0), 2.5f, wayMask(),
                                  ink::QueryTriggerInteraction::Ignore);
      if (floor && std::abs(floor->point.y - base.y) <= kSameFloor) spots.push_back(floor->point);
    }
  // Stable, so spots equally far from the bot keep the order of the radii given.
  std::stable_sort(spots.begin(), spots.end(),
                   [&](const glm::vec3& a, const glm::vec3& b) { return flatDistance(a, from) < flatDistance(b, from); });
  return spots;
}

}  // namespace autoplay

namespace autoplay {

void SpotSearch::reset(std::vector<glm::vec3> spots) {
  spots_ = std::move(spots);
  next_ = 0;
  noWayFor_ = 0;
  started_ = true;
}

void SpotSearch::walked(bool noWay, float dt) {
  // One frame with a way clears the count, so only an unbroken run longer than kGiveUpSeconds
  // drops a spot.
  noWayFor_ = noWay ? noWayFor_ + dt : 0.0f;
  if (noWayFor_ <= kGiveUpSeconds || next_ >= spots_.size()) return;
  ++next_;
  noWayFor_ = 0;
}

}  // namespace autoplay
