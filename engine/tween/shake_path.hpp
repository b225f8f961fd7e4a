#pragma once
// Offsets of shakes and punches at a given eased progress: piecewise-linear swings that start and end at zero.
// Every swing is derived from a seed, so a shake can be evaluated at any time, backwards included, without storage.
#include <cstdint>

#include <glm/vec3.hpp>

namespace ink::tween::detail {

struct ShakeSettings;

// Number of swings for a duration (at least two, so there is always a way out and back).
int swingCount(int vibrato, float duration);
glm::vec3 shakeOffset(const ShakeSettings& s, const glm::vec3& strength, int swings, float progress);
glm::vec3 punchOffset(const ShakeSettings& s, const glm::vec3& punch, int swings, float progress);

}  // namespace ink::tween::detail
