/*
 * Turns a distance into a gain: at distance 2 with range 1 to 5, linear gives 0.75 and logarithmic
 * 0.5.
 */
#include "engine/audio/attenuation.hpp"

#include <algorithm>

namespace ink::audio {

float rolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance) {
  // Keeps the division below away from zero.
  minDistance = std::max(minDistance, 1e-4f);
  maxDistance = std::max(maxDistance, minDistance);
  const float d = std::clamp(distance, minDistance, maxDistance);
  if (mode == AudioRolloffMode::Linear)
    return maxDistance > minDistance ? 1.0f - (d - minDistance) / (maxDistance - minDistance) : 1.0f;
  return minDistance / d;
}

}  // namespace ink::audio
