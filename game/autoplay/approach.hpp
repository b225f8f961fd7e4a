#pragma once
// Brings the crosshair onto an object from close enough to reach it: picks a spot beside it that the way leads to
// and the object can be seen from (the nearest one first), walks there, then turns the view onto it.
#include <string>

#include "game/autoplay/beat.hpp"
#include "game/autoplay/bot_context.hpp"
#include "game/autoplay/standing_spots.hpp"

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
  // The spots round the object that see it, nearest first.
  std::vector<glm::vec3> spotsInSight(BotContext& context, const ink::GameObject& object) const;

  Target target_;
  float reach_;
  State state_ = State::Walking;
  SpotSearch spots_;
};

}  // namespace autoplay
