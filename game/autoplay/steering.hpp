#pragma once
// Turns the view smoothly toward a point and walks toward another, through the look and move axes only. How far a
// unit of look input turns the view depends on the player's sensitivity setting, so it is measured as it goes.
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/autoplay/bot_input.hpp"
#include "game/autoplay/senses.hpp"

namespace autoplay {

// The smallest turn from one heading to another, in (-180, 180] degrees.
float angleBetween(float fromDegrees, float toDegrees);

class Steering {
 public:
  static constexpr float kTurnRate = 270.0f;  // degrees per second at most

  // Turns the view toward `point` this frame; returns the angle left between the view and the point, in degrees.
  float aim(const PlayerView& view, const glm::vec3& point, float dt, BotInput& input);
  // Turns toward a heading (yaw) and a pitch, in degrees.
  float turn(const PlayerView& view, float yaw, float pitch, float dt, BotInput& input);
  // Walks along `direction` on the ground plane, whatever way the body faces.
  static void walk(const PlayerView& view, const glm::vec3& direction, BotInput& input);

  // Degrees of turn per unit of look input, as last measured.
  glm::vec2 gain() const { return gain_; }

 private:
  void learn(const PlayerView& view);

  glm::vec2 gain_{1.0f, 1.0f};
  glm::vec2 lastInput_{0.0f};
  float lastYaw_ = 0, lastPitch_ = 0;
  bool measured_[2] = {false, false};
  uint64_t lastFrame_ = ~0ull - 1;
};

}  // namespace autoplay
