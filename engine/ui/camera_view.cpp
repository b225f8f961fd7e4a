/*
 * Turns a screen point into a world ray using the camera's pose and vertical field of view.
 */
#include "engine/ui/camera_view.hpp"

#include <cmath>

#include <glm/geometric.hpp>

namespace ink::ui {

void CameraView::screenRay(glm::vec2 point, glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const {
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  // On an 800 by 600 screen the centre gives (0, 0) and the top-right corner (1, 1); the max keeps
  // an empty screen from dividing by zero.
  const glm::vec2 ndc = point / glm::max(screen, glm::vec2(1.0f)) * 2.0f - 1.0f;
  const glm::vec3 local(ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1.0f);
  origin = position;
  direction = glm::normalize(rotation * local);
}

}  // namespace ink::ui
