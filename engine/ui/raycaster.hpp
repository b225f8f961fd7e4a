#pragma once
// A source of pointer targets beyond the UI's own graphics, such as colliders seen through a camera. Raycasters
// register with the UI system while enabled; their targets come after the graphics, which are drawn over the world.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/raycast.hpp"

namespace ink::ui {

class Raycaster {
 public:
  virtual ~Raycaster() = default;
  // Appends the targets under a screen point (pixels, origin bottom-left) of a screen of `screen` pixels.
  virtual void raycast(glm::vec2 point, glm::vec2 screen, std::vector<RaycastHit>& hits) = 0;
};

}  // namespace ink::ui
