/*
 * Turns a screen point into a ray through the camera on the same object and reports the collider
 * it meets. Being enabled puts the raycaster on the UI system's list, and being disabled takes it
 * off, so the list holds no pointer to a disabled one.
 */
#include "engine/ui/bridge/physics_raycaster.hpp"

#include <algorithm>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink::ui {

void PhysicsRaycaster::onEnable() { Engine::current().service<UiSystem>().raycasters.push_back(this); }

void PhysicsRaycaster::onDisable() {
  auto& list = Engine::current().service<UiSystem>().raycasters;
  list.erase(std::remove(list.begin(), list.end(), static_cast<Raycaster*>(this)), list.end());
}

void PhysicsRaycaster::raycast(glm::vec2 point, glm::vec2 screen, std::vector<RaycastHit>& hits) {
  const Camera* camera = gameObject().getComponent<Camera>();
  PhysicsWorld* world = Engine::current().findService<PhysicsWorld>();
  if (!camera || !camera->isActiveAndEnabled() || !world || screen.x <= 0.0f || screen.y <= 0.0f) return;
  // Through the camera's own viewport: a point outside it sees nothing of this camera's world.
  const glm::vec4 r = camera->rect;
  // An empty viewport shows nothing and would divide by zero below.
  if (r.z <= 0.0f || r.w <= 0.0f) return;
  // On a screen 800 wide with rect x 0.5 and width 0.5, point 600 gives (0.75 - 0.5) / 0.5 = 0.5,
  // the middle of the viewport.
  const glm::vec2 viewport((point.x / screen.x - r.x) / r.z, (point.y / screen.y - r.y) / r.w);
  if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;
  const glm::vec3 direction = camera->viewportPointToRayDirection(viewport);
  const glm::vec3 origin = camera->transform().position() + direction * camera->nearClipPlane;
  // The ray starts the near distance out, so that part comes off the far limit: near 0.5 and far
  // 100 leave 99.5.
  const float reach = std::min(maxDistance, camera->farClipPlane - camera->nearClipPlane);
  if (auto hit = world->raycast(origin, direction, reach, eventMask))
    hits.push_back({nullptr, hit->gameObject(), nullptr});
}

}  // namespace ink::ui
