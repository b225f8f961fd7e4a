/*
 * Answers whether depth of field is active and where it focuses; a camera without a stack counts
 * as having none.
 */
#include "engine/render/post_processing.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"

namespace ink {

bool PostProcessStack::everythingBlurred() const {
  return hasDepthOfFieldEnabled() && profile.depthOfField.focusMode == FocusMode::Manual &&
         profile.depthOfField.focusDistance <= 0.0f;
}

float PostProcessStack::focusDistance() const {
  // A negative value means no focus has been resolved yet, so PointAverage uses the profile's
  // distance until setResolvedFocus supplies one.
  if (profile.depthOfField.focusMode == FocusMode::PointAverage && resolvedFocus_ >= 0.0f) return resolvedFocus_;
  return profile.depthOfField.focusDistance;
}

bool hasDepthOfFieldEnabled(const Camera& camera) {
  const PostProcessStack* stack = camera.getComponent<PostProcessStack>();
  return stack && stack->hasDepthOfFieldEnabled();
}

}  // namespace ink
