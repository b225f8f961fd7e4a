/*
 * Prepares the chapter room and gives tests their props, aim and hearing. SetUp() starts the
 * chapter, clears the room and locks the player; tests then place cubes or shipped templates, turn
 * the player with look() and read what is playing through voices().
 */
#include "tests/game/world/world_fixture.hpp"

#include "engine/math/mathf.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/data_value.hpp"
#include "engine/scene/field_context.hpp"
#include "framework/core/asset_manager.hpp"

void WorldTest::SetUp() {
  PlayerTest::SetUp();
  startChapter();
  // The room's own doors and props would catch the ray and the blade: each test places what it needs.
  for (const char* prop : {"StageDoor", "StoreDoor", "Barricade", "Axe", "Cutout", "CorridorEntered"})
    if (ink::GameObject* object = ink::GameObject::find(prop)) ink::destroy(*object);
  // Lets the destruction take effect before a test adds its own objects.
  physicsSteps(1);
  // Still and aimed by the tests; the interaction ray is cast whether the player is locked or not.
  player().Lock();
  wall = engine->resources().load<ink::Material>("Materials/Placeholder/PlaceholderWall");
  ASSERT_NE(wall, nullptr);
}

ink::GameObject& WorldTest::cube(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
  ink::GameObject& object = ink::GameObject::create(name);
  // Kept inactive so that components can be added and configured before they wake.
  object.setActive(false);
  object.transform().setPosition(position);
  object.transform().setLocalScale(size);
  object.addComponent<ink::MeshFilter>().mesh = engine->resources().load<ink::Mesh>("Primitives/Cube");
  object.addComponent<ink::MeshRenderer>().setSharedMaterial(wall);
  object.addComponent<ink::BoxCollider>();
  return object;
}

void WorldTest::configure(ink::Component& component, const nlohmann::json& fields) {
  ink::LoadContext ctx("test");
  // Plain values are written at once, while references are only collected in the context. The loop
  // below looks each one up by name and throws if it cannot be resolved, so a misspelt name stops
  // the test.
  component.type().readFields(component, ink::DataValue(fields), ctx);
  for (auto& pending : ctx.pendingReferences())
    if (!pending.resolve(ink::GameObject::find(pending.path), pending.component))
      throw std::runtime_error("test: no object '" + pending.path + "' for " + pending.where);
}

ink::GameObject& WorldTest::spawn(const std::string& path, const glm::vec3& position,
                                  const glm::vec3& eulerDegrees) {
  ink::GameObject* root = hub().AssetManager->CreateAsset(path);
  if (!root) throw std::runtime_error("no template at " + path);
  root->transform().setPosition(position);
  root->transform().setEulerAngles(eulerDegrees);
  // The template was moved after its creation; physics must know the new place before the next
  // ray.
  ink::PhysicsWorld::current().syncTransforms();
  return *root;
}

void WorldTest::look(float yawDegrees, float pitchDegrees) {
  const glm::quat body = ink::quat::euler(0.0f, yawDegrees, 0.0f);
  const glm::quat head = ink::quat::euler(pitchDegrees, 0.0f, 0.0f);
  // Yaw goes to the body and pitch to the head alone. Both are given to the player and also set on
  // the nodes, so the aim is right without waiting for a frame.
  player().LookRotation(body, head);
  player().node().setRotation(body);
  player().HeadContainer()->setLocalRotation(head);
}

std::vector<AudioObject*> WorldTest::voices(std::string_view clip) const {
  std::vector<AudioObject*> out;
  for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
    if (v->IsLent() && v->Clip && v->Clip->path().find(clip) != std::string::npos) out.push_back(v);
  return out;
}
