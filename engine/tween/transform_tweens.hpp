#pragma once
// Tweens of a Transform: moves, rotations, look-at, scales, shakes and punches. Each tween's target is the
// transform, so tween::killTarget(transform) stops them and destroying the node ends them quietly.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/tween.hpp"

namespace ink {
class Transform;
}

namespace ink::tween {

Tween move(Transform& t, const glm::vec3& position, float duration);
Tween moveX(Transform& t, float x, float duration);
Tween moveY(Transform& t, float y, float duration);
Tween moveZ(Transform& t, float z, float duration);
Tween moveLocal(Transform& t, const glm::vec3& localPosition, float duration);
Tween moveLocalX(Transform& t, float x, float duration);
Tween moveLocalY(Transform& t, float y, float duration);
Tween moveLocalZ(Transform& t, float z, float duration);

// World / local rotation to Euler angles (degrees): the short way, through the angles themselves (beyond 360), or
// added about the node's own local axes (a 360 turn goes once round).
Tween rotate(Transform& t, const glm::vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween rotate(Transform& t, const glm::quat& rotation, float duration);
Tween rotateLocal(Transform& t, const glm::vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween rotateLocal(Transform& t, const glm::quat& rotation, float duration);
// Adds the angles about the node's own local axes; any amount, 2160 is six turns.
Tween rotateBy(Transform& t, const glm::vec3& degrees, float duration);
// Turns the node to face a world point (from where it looks when the tween starts).
Tween lookAt(Transform& t, const glm::vec3& worldPoint, float duration, const glm::vec3& up = {0, 1, 0});

Tween scale(Transform& t, const glm::vec3& localScale, float duration);
Tween scale(Transform& t, float uniform, float duration);
Tween scaleX(Transform& t, float x, float duration);
Tween scaleY(Transform& t, float y, float duration);
Tween scaleZ(Transform& t, float z, float duration);

struct ShakeOptions {
  int vibrato = 10;          // swings per second
  float randomness = 90.0f;  // degrees a swing may turn away from the opposite of the one before
  bool snapping = false;     // whole units only
  bool fadeOut = true;       // swings shrink to nothing by the end
};
// Shakes around the value at the tween's start and ends exactly there. Deterministic under the engine's seed.
// Strength is per axis (units, or degrees for rotations). Linear easing unless set otherwise.
Tween shakePosition(Transform& t, float duration, const glm::vec3& strength, const ShakeOptions& options = {});
Tween shakePosition(Transform& t, float duration, float strength = 1.0f, const ShakeOptions& options = {});
Tween shakeLocalPosition(Transform& t, float duration, const glm::vec3& strength, const ShakeOptions& options = {});
Tween shakeRotation(Transform& t, float duration, const glm::vec3& strength, const ShakeOptions& options = {});
Tween shakeScale(Transform& t, float duration, const glm::vec3& strength, const ShakeOptions& options = {});

// Punches towards `punch` (offset from the start) and springs back in decaying swings; `elasticity` in [0, 1] is
// how far each bounce goes past the start.
Tween punchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween punchLocalPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
Tween punchRotation(Transform& t, const glm::vec3& degrees, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween punchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

}  // namespace ink::tween
