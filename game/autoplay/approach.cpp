/*
 * Steps a small state machine once a frame: while the target is out of reach or hidden it walks to
 * a standing spot, and once the target is near and in sight it turns the view. The spots are
 * gathered on the first frame that needs them, and the navigator's verdict is fed back to the
 * search. Running out of spots is not a failure here; the state is kept so that problem can put
 * the trouble into words.
 */
#include "game/autoplay/approach.hpp"

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"

namespace autoplay {

namespace {
// A reach of 3 puts the rings at 1.8 and 2.7. Staying below the full reach leaves some of it for
// the height between eye and aim point.
constexpr float kRings[] = {0.6f, 0.9f};  // shares of the reach
constexpr float kEyeHeight = 1.6f;
}  // namespace

std::vector<glm::vec3> Approach::spotsInSight(BotContext& c, const ink::GameObject& object) const {
  const glm::vec3 aim = Senses::aimPoint(object);
  const float radii[] = {kRings[0] * reach_, kRings[1] * reach_};
  std::vector<glm::vec3> spots = standingSpots(c.senses.ground(target_).value_or(aim), radii, c.senses.player().feet);
  auto* world = ink::Engine::current().findService<ink::PhysicsWorld>();
  // Without a physics world sight cannot be tested, so all the spots are kept.
  if (!world) return spots;
  std::erase_if(spots, [&](const glm::vec3& spot) {
    const glm::vec3 eye = spot + glm::vec3(0.0f, kEyeHeight, 0.0f);
    const glm::vec3 to = aim - eye;
    auto seen = world->raycast(eye, glm::normalize(to), glm::length(to), sightMask(), ink::QueryTriggerInteraction::Ignore);
    // Only a hit on something foreign rules a spot out; a ray that meets nothing, or meets the
    // object itself, counts as a clear view.
    return seen && !(seen->transform() && Senses::isPartOf(*seen->transform(), object));
  });
  return spots;
}

Approach::State Approach::step(BotContext& c) {
  const ink::GameObject* object = c.senses.object(target_);
  if (!object) return state_ = State::Missing;
  const PlayerView& view = c.senses.player();
  const glm::vec3 aim = Senses::aimPoint(*object);
  if (glm::distance(view.eye, aim) > reach_ || !c.senses.sees(aim, object)) {
    if (!spots_.started()) spots_.reset(spotsInSight(c, *object));
    const glm::vec3* spot = spots_.current();
    if (!spot) return state_ = State::Walking;  // nowhere to stand: the budget will tell
    c.navigator.setGoal(*spot, 0.25f);
    const Navigator::Status status = c.navigator.step(c.senses, c.steering, c.input, c.dt);
    spots_.walked(status == Navigator::Status::NoWay, c.dt);
    // Arriving falls through to aiming even though the test above failed in this frame; the next
    // frame tests reach and sight afresh.
    if (status != Navigator::Status::Arrived) return state_ = State::Walking;
  }
  c.steering.aim(view, aim, c.dt, c.input);
  return state_ = c.senses.aimsAt(*object, reach_ + 1.0f) ? State::OnTarget : State::Aiming;
}

std::string Approach::problem(BotContext& c) const {
  switch (state_) {
    case State::Missing: return target_.describe() + " is nowhere to be seen";
    case State::Walking:
      if (spots_.started() && !spots_.current()) return "no place within reach of " + target_.describe() + " to stand at";
      return "cannot get within reach of " + target_.describe() + ": " + c.navigator.problem();
    case State::Aiming: return "cannot get the crosshair on " + target_.describe();
    case State::OnTarget: break;
  }
  return "";
}

}  // namespace autoplay
