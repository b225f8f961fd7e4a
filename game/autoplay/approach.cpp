#include "game/autoplay/approach.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"

namespace autoplay {

namespace {
constexpr int kSpotsPerRing = 12;
constexpr float kRings[] = {0.6f, 0.9f};  // shares of the reach, on the ground plane
constexpr float kGiveUpSpot = 1.5f;       // seconds without a way before another spot is tried

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

std::optional<glm::vec3> Approach::chooseSpot(BotContext& c, const ink::GameObject& object) {
  auto* world = ink::Engine::current().findService<ink::PhysicsWorld>();
  const glm::vec3 aim = Senses::aimPoint(object);
  const glm::vec3 base = c.senses.ground(target_).value_or(aim);
  const glm::vec3 from = c.senses.player().feet;
  std::vector<glm::vec3> spots;
  for (float ring : kRings)
    for (int i = 0; i < kSpotsPerRing; ++i) {
      const float a = glm::radians(360.0f * static_cast<float>(i) / kSpotsPerRing);
      spots.push_back(base + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * (ring * reach_));
    }
  std::sort(spots.begin(), spots.end(),
            [&](const glm::vec3& a, const glm::vec3& b) { return flatDistance(a, from) < flatDistance(b, from); });
  for (const glm::vec3& spot : spots) {
    if (std::any_of(tried_.begin(), tried_.end(), [&](const glm::vec3& t) { return flatDistance(t, spot) < 0.05f; }))
      continue;
    if (!world) return spot;
    // A floor to stand on, and the object in sight from a person's eyes there.
    auto floor = world->raycast(spot + glm::vec3(0, 1.2f, 0), glm::vec3(0, -1, 0), 2.5f, wayMask(),
                                ink::QueryTriggerInteraction::Ignore);
    if (!floor || std::abs(floor->point.y - base.y) > 0.5f) continue;
    const glm::vec3 eye = floor->point + glm::vec3(0, 1.6f, 0);
    const glm::vec3 to = aim - eye;
    auto seen = world->raycast(eye, glm::normalize(to), glm::length(to), sightMask(), ink::QueryTriggerInteraction::Ignore);
    if (seen && !(seen->transform() && Senses::isPartOf(*seen->transform(), object))) continue;
    return floor->point;
  }
  return std::nullopt;
}

Approach::State Approach::step(BotContext& c) {
  const ink::GameObject* object = c.senses.object(target_);
  if (!object) return state_ = State::Missing;
  const PlayerView& view = c.senses.player();
  const glm::vec3 aim = Senses::aimPoint(*object);
  const bool close = glm::distance(view.eye, aim) <= reach_;
  if (!close || !c.senses.sees(aim, object)) {
    if (!spot_) spot_ = chooseSpot(c, *object);
    if (!spot_) return state_ = State::Walking;  // nowhere to stand: the budget will tell
    c.navigator.setGoal(*spot_, 0.25f);
    const Navigator::Status status = c.navigator.step(c.senses, c.steering, c.input, c.dt);
    noWayFor_ = status == Navigator::Status::NoWay ? noWayFor_ + c.dt : 0.0f;
    if (noWayFor_ > kGiveUpSpot) {
      tried_.push_back(*spot_);
      spot_.reset();
      noWayFor_ = 0;
    }
    if (status != Navigator::Status::Arrived) return state_ = State::Walking;
  }
  c.steering.aim(view, aim, c.dt, c.input);
  return state_ = c.senses.aimsAt(*object, reach_ + 1.0f) ? State::OnTarget : State::Aiming;
}

std::string Approach::problem(BotContext& c) const {
  switch (state_) {
    case State::Missing: return "\"" + target_.id + "\" is nowhere to be seen";
    case State::Walking:
      if (!spot_) return "no place within reach of " + target_.describe() + " to stand at";
      return "cannot get within reach of " + target_.describe() + ": " + c.navigator.problem();
    case State::Aiming: return "cannot get the crosshair on " + target_.describe();
    case State::OnTarget: break;
  }
  return "";
}

}  // namespace autoplay
