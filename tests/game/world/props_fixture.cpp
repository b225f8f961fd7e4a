/*
 * Turns JSON descriptions into live props for the tests. A test composes a description, often with
 * part() for its children, and build() makes a template of it, instantiates that and places the
 * copy.
 */
#include "tests/game/world/props_fixture.hpp"

#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/template.hpp"

ink::GameObject& PropsTest::build(const nlohmann::json& object, const glm::vec3& position) {
  ink::SceneLoader loader(engine->world(), nullptr, "test prop");
  ink::Template prop(loader.buildTemplate(object));
  ink::GameObject& copy = ink::instantiate(*prop.root());
  copy.transform().setPosition(position);
  // The copy was moved after its creation, so physics is told at once and rays or overlaps find it
  // at its new place.
  ink::PhysicsWorld::current().syncTransforms();
  return copy;
}

ink::AssetPtr<ink::AudioClip> PropsTest::silence(float seconds) {
  constexpr int rate = 8000;
  // Mono, so 1.5 s gives 12000 samples.
  return ink::AudioClip::fromSamples(std::vector<float>(static_cast<std::size_t>(seconds * rate)), 1, rate);
}

nlohmann::json PropsTest::part(const std::string& name, const glm::vec3& position, const std::string& id) {
  nlohmann::json p = {{"name", name},
                      {"position", {position.x, position.y, position.z}},
                      {"components",
                       {{{"type", "MeshFilter"}, {"mesh", "Primitives/Cube"}},
                        {{"type", "MeshRenderer"}, {"materials", {"Materials/Placeholder/PlaceholderWall"}}},
                        {{"type", "BoxCollider"}}}}};
  // Without an id the entry cannot be the target of a "#id" reference.
  if (!id.empty()) p["id"] = id;
  return p;
}
