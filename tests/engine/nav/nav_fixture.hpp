#pragma once
// A fresh engine with physics and navigation, and helpers that build small levels out of boxes: a floor, walls
// with doorways, steps and ramps. The surface bakes what is there when asked.
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_module.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class NavTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installPhysicsModule(*engine);
    installNavModule(*engine);
  }

  static BoxCollider& box(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    GameObject& o = GameObject::create(name);
    o.transform().setPositionAndRotation(centre, rotation);
    auto& c = o.addComponent<BoxCollider>();
    c.setSize(size);
    return c;
  }
  // A floor whose top is at y = 0, `size` by `size` round the origin.
  static BoxCollider& floor(float size = 20.0f) { return box("Floor", {0, -0.25f, 0}, {size, 0.5f, size}); }
  // A wall across z = `z` from x = -half to half, with a doorway of `door` metres round x = 0 (none for 0).
  static void wallWithDoor(float z, float half, float door) {
    const float side = half - door * 0.5f;
    box("Wall West", {-half + side * 0.5f, 1.5f, z}, {side, 3.0f, 0.2f});
    box("Wall East", {half - side * 0.5f, 1.5f, z}, {side, 3.0f, 0.2f});
  }

  // A surface in the active scene (no stored file) that bakes now.
  NavSurface& bake() {
    surface = &GameObject::create("Navigation").addComponent<NavSurface>();
    surface->build();
    return *surface;
  }
  NavMesh& mesh() {
    if (!surface) bake();
    return *surface->mesh();
  }
  bool connected(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 corners[32];
    return mesh().findPath(a, b, corners).complete;
  }

  NavSurface* surface = nullptr;
};

}  // namespace ink::test
