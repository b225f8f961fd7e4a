#pragma once
// Brings the crosshair onto an object from close enough to reach it: picks a spot beside it that the way leads to
// and the object can be seen from (the nearest one first), walks there, then turns the view onto it.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/autoplay/beat.hpp"
#include "game/autoplay/bot_context.hpp"

namespace autoplay {

class Approach {
 public:
  Approach(Target target, float reach) : target_(std::move(target)), reach_(reach) {}

  enum class State { Missing, Walking, Aiming, OnTarget };
  // One frame: the crosshair is on the target once this returns OnTarget.
  State step(BotContext& context);
  std::string problem(BotContext& context) const;
  const Target& target() const { return target_; }

 private:
  // The next spot to try, nearest to the player first; none left when every spot was tried.
  std::optional<glm::vec3> chooseSpot(BotContext& context, const ink::GameObject& object);

  Target target_;
  float reach_;
  State state_ = State::Walking;
  std::optional<glm::vec3> spot_;
  std::vector<glm::vec3> tried_;
  float noWayFor_ = 0;
};

}  // namespace autoplay
