/*
 * Turns a camera's transform and lens settings into matrices, converts between world and viewport
 * coordinates, and looks up cameras through the current RenderService. A camera joins that
 * service's list when enabled and leaves it when disabled.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/render_service.hpp"

namespace ink {

float Camera::aspect() const {
  if (aspectOverride > 0.0f) return aspectOverride;
  const glm::ivec2 screen = RenderService::current().screenSize();
  // A 1920 x 1080 screen with a rect half as wide gives 960 / 1080, about 0.89; zero height gives
  // 1.
  const float w = float(screen.x) * rect.z, h = float(screen.y) * rect.w;
  return h > 0.0f ? w / h : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Scale is left out, so a scaled object does not distort the view.
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& p) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(p, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // A point level with the camera has w near 0; the substitute avoids dividing by zero.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::viewportPointToRayDirection(const glm::vec2& v) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // A point one unit ahead: at 60 degrees and aspect 1, v = (1, 0.5) gives (0.577, 0, 1).
  const glm::vec3 local((v.x * 2.0f - 1.0f) * tanHalf * aspect(), (v.y * 2.0f - 1.0f) * tanHalf, 1.0f);
  return glm::normalize(transform().transformDirection(local));
}

Camera* Camera::main() {
  Camera* best = nullptr;
  // The lowest instance id wins, whatever the list order.
  for (Camera* c : RenderService::current().cameras())
    if (c->compareTag("MainCamera") && (!best || c->instanceId() < best->instanceId())) best = c;
  return best;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out = RenderService::current().cameras();
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->instanceId() < b->instanceId();
  });
  return out;
}

void Camera::onEnable() { RenderService::current().cameraList().add(this, slot_); }
void Camera::onDisable() { RenderService::current().cameraList().remove(slot_); }

}  // namespace ink
