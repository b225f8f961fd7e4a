#include "game/autoplay/approach.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"

namespace autoplay {

Approach::State Approach::step(BotContext& c) {
  const ink::GameObject* object = c.senses.object(target_);
  if (!object) return state_ = State::Missing;
  const PlayerView& view = c.senses.player();
  const glm::vec3 aim = Senses::aimPoint(*object);
  const bool close = glm::distance(view.eye, aim) <= reach_ * 0.9f;
  if (!close || !c.senses.sees(aim, object)) {
    const glm::vec3 ground = c.senses.ground(target_).value_or(aim);
    c.navigator.setGoal(ground, close ? 0.4f : reach_ * 0.6f);
    if (c.navigator.step(c.senses, c.steering, c.input, c.dt) != Navigator::Status::Arrived) return state_ = State::Walking;
  }
  c.steering.aim(view, aim, c.dt, c.input);
  return state_ = c.senses.aimsAt(*object, reach_ + 1.0f) ? State::OnTarget : State::Aiming;
}

std::string Approach::problem(BotContext& c) const {
  switch (state_) {
    case State::Missing: return "\"" + target_.id + "\" is nowhere to be seen";
    case State::Walking: return "cannot get within reach of \"" + target_.id + "\": " + c.navigator.problem();
    case State::Aiming: return "cannot get the crosshair on \"" + target_.id + "\"";
    case State::OnTarget: break;
  }
  return "";
}

}  // namespace autoplay
