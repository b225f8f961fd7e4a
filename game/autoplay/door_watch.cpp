#include "game/autoplay/door_watch.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/autoplay/senses.hpp"
#include "game/world/door_controller.hpp"

namespace autoplay {

namespace {
constexpr float kSwingSettle = 0.25f;  // seconds a leaf must stay still to count as done swinging

// A leaf swings round its hinge: the circle its far edge draws, as a box on the ground plane.
Blocker sweepOf(const ink::GameObject& leaf) {
  const glm::vec3 centre = Senses::aimPoint(leaf);
  const ink::Transform* hinge = leaf.transform().parent();
  const glm::vec3 pivot = hinge ? hinge->position() : centre;
  const float reach = glm::length(glm::vec2(centre.x - pivot.x, centre.z - pivot.z)) * 2.0f + 0.4f;
  return Blocker{pivot - glm::vec3(reach, 0.0f, reach), pivot + glm::vec3(reach, 3.0f, reach)};
}
}  // namespace

void DoorWatch::refresh(float dt) {
  ink::Engine& engine = ink::Engine::current();
  const int scene = engine.scenes().activeScene().handle();
  if (scene != sceneHandle_) {
    sceneHandle_ = scene;
    doors_.clear();
    for (DoorController* door : engine.world().findObjectsOfType<DoorController>(true))
      doors_.push_back({ink::Ref<ink::GameObject>(&door->gameObject()), door->transform().rotation(), 1e9f, {}});
  }
  for (Door& d : doors_) {
    const ink::GameObject* leaf = d.leaf.get();
    if (!leaf) continue;
    const glm::quat now = leaf->transform().rotation();
    const bool turned = std::abs(glm::dot(now, d.rotation)) < 0.999999f;
    d.stillFor = turned ? 0.0f : d.stillFor + dt;
    d.rotation = now;
    if (turned || d.sweep.max == d.sweep.min) d.sweep = sweepOf(*leaf);
  }
}

bool DoorWatch::swingingAcross(const glm::vec3& a, const glm::vec3& b) const {
  return std::any_of(doors_.begin(), doors_.end(), [&](const Door& d) {
    return d.leaf && d.stillFor < kSwingSettle && d.sweep.crosses(a, b);
  });
}

}  // namespace autoplay
