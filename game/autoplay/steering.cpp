/*
 * Closes a control loop on the view: aim() turns a point into yaw and pitch, turn() sends look
 * input for a share of the remaining error, and learn() compares the next frame's view with that
 * input to find the degrees turned per unit. The gain is kept per axis and needs turn() in
 * consecutive frames to be measured. walk() is separate and stateless.
 */
#include "game/autoplay/steering.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/app/engine.hpp"

namespace autoplay {

namespace {
constexpr float kResponse = 0.35f;       // share of the remaining angle turned per frame
constexpr float kUntriedInput = 0.05f;   // look input while the gain is not known yet: a nudge at any sensitivity
constexpr float kCloseEnough = 0.2f;     // degrees
constexpr float kMaxPitch = 80.0f;
}  // namespace

float angleBetween(float fromDegrees, float toDegrees) {
  // The remainder keeps its sign: from 350 to 10 gives -340, which becomes 20, and from 10 to 350
  // gives 340, which becomes -20.
  float d = std::fmod(toDegrees - fromDegrees, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

void Steering::learn(const PlayerView& view) {
  const uint64_t frame = ink::Engine::current().time().frameCount();
  const bool previousFrame = frame == lastFrame_ + 1;
  lastFrame_ = frame;
  if (!previousFrame) return;  // the view may have turned by other frames' input
  const float turned[2] = {angleBetween(lastYaw_, view.yaw), view.pitch - lastPitch_};
  for (int axis = 0; axis < 2; ++axis) {
    const float input = lastInput_[axis];
    if (std::abs(input) < 1e-4f) continue;
    const float k = turned[axis] / input;
    // A look that did not turn (locked, clamped, the first motion the game drops) teaches nothing.
    if (std::abs(k) < 0.05f || std::abs(k) > 100.0f) continue;
    // The first measurement replaces the starting 1, later ones are blended in: a gain of 2 and a
    // new 3 give 2.4. The sign is kept, so an axis that turns against its input is still steered
    // the right way.
    gain_[axis] = measured_[axis] ? 0.6f * gain_[axis] + 0.4f * k : k;
    measured_[axis] = true;
  }
}

float Steering::turn(const PlayerView& view, float yaw, float pitch, float dt, BotInput& input) {
  learn(view);
  const float error[2] = {angleBetween(view.yaw, yaw), std::clamp(pitch, -kMaxPitch, kMaxPitch) - view.pitch};
  const float maxStep = kTurnRate * std::max(dt, 1e-3f);
  glm::vec2 command(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(error[axis]) < kCloseEnough) continue;
    // With 90 degrees left at 60 frames a second, the share is 31.5 degrees and the rate limit
    // cuts it to 4.5.
    const float want = std::clamp(error[axis] * kResponse, -maxStep, maxStep);
    command[axis] = measured_[axis] ? want / gain_[axis] : std::copysign(kUntriedInput, want);
  }
  input.look(command);
  // The input and the view before it took effect, for learn() to compare in the next frame.
  lastInput_ = command;
  lastYaw_ = view.yaw;
  lastPitch_ = view.pitch;
  return std::max(std::abs(error[0]), std::abs(error[1]));
}

float Steering::aim(const PlayerView& view, const glm::vec3& point, float dt, BotInput& input) {
  const glm::vec3 d = point - view.eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-3f && std::abs(d.y) < 1e-3f) return 0.0f;
  // Straight above or below there is no heading to compute, so the present one is kept.
  const float yaw = flat < 1e-3f ? view.yaw : glm::degrees(std::atan2(d.x, d.z));
  return turn(view, yaw, glm::degrees(std::atan2(d.y, flat)), dt, input);
}

void Steering::walk(const PlayerView& view, const glm::vec3& direction, BotInput& input) {
  const float b = glm::radians(view.bodyYaw);
  // At a body yaw of 90 degrees forward is +X and right is -Z.
  const glm::vec3 forward(std::sin(b), 0.0f, std::cos(b)), right(std::cos(b), 0.0f, -std::sin(b));
  glm::vec2 local(glm::dot(direction, right), glm::dot(direction, forward));
  const float length = glm::length(local);
  // Scaled to full length, so how long `direction` is does not matter; none on the ground plane
  // means standing still.
  input.move(length > 1e-4f ? local / length : glm::vec2(0.0f));
}

}  // namespace autoplay
