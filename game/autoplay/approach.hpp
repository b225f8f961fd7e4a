#pragma once
// Brings the crosshair onto an object from close enough to reach it: walks up until it is within reach and in
// sight, then turns the view onto it.
#include <string>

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
  Target target_;
  float reach_;
  State state_ = State::Walking;
};

}  // namespace autoplay
