/*
 * Collects the positions of the children of each matching root in the active scene, keeping their
 * order; with no such root the list is empty.
 */
#include "game/autoplay/route_points.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace autoplay {

std::vector<glm::vec3> routePoints() {
  std::vector<glm::vec3> points;
  for (ink::GameObject* root : ink::Engine::current().scenes().activeScene().rootGameObjects()) {
    if (root->name() != kRouteRoot) continue;
    for (const ink::Transform* point : root->transform().children()) points.push_back(point->position());
  }
  return points;
}

}  // namespace autoplay
