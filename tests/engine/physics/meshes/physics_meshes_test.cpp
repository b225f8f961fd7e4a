// Mesh colliders over the render module's meshes through the bridge: from a resource path (a model's part by name),
// from the object's own mesh, shared between colliders, and reported when there is nothing to build.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/meshes/physics_meshes.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_module.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

// A 4 x 4 m floor square at y = 0 around the origin, named like a model's part.
std::shared_ptr<Mesh> floorMesh(const std::string& name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->setName(name);
  mesh->vertices = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  // The vertices were written directly, so the bounds have to be computed from them here.
  mesh->recalculateBounds();
  return mesh;
}

class PhysicsMeshes : public EngineTest {
 protected:
  // The two modules go in first and the bridge that joins them last.
  void SetUp() override {
    EngineTest::SetUp();
    installPhysicsModule(*engine);
    installRenderModule(*engine);
    installPhysicsMeshes(*engine);
  }
  // True only for a hit exactly 5 m below the start: from y = 10 a surface at y = 5 gives 5 - 10 +
  // 5 = 0. A miss and a hit at another height both give false. The frame run first lets new
  // objects and poses reach the physics world.
  bool hitsFloorAt(const glm::vec3& above) {
    frames(1, 0.02);
    auto hit = PhysicsWorld::current().raycast(above, {0, -1, 0}, 10.0f);
    return hit && std::abs(hit->point.y - above.y + 5.0f) < 1e-3f;
  }
};

TEST_F(PhysicsMeshes, ACollidersTrianglesComeFromItsMeshResourceOrItsOwnMesh) {
  engine->resources().add("Models/Hall", floorMesh("Hall"));
  // ByPath names its mesh in the collider. ByFilter gives its collider no mesh, so the triangles
  // have to come from the filter on the same object.
  writeContent("Scenes/Hall.scene", R"({"objects": [
    {"name": "ByPath", "position": [0, 5, 0], "components": [{"type": "MeshCollider", "m_Mesh": "Models/Hall"}]},
    {"name": "ByFilter", "position": [10, 5, 0], "components": [
      {"type": "MeshFilter", "mesh": "Models/Hall"}, {"type": "MeshCollider"}]}]})");
  engine->scenes().loadSceneImmediately("Hall");
  EXPECT_TRUE(hitsFloorAt({1.5f, 10, 1.5f})) << "from the path";
  EXPECT_TRUE(hitsFloorAt({11.5f, 10, -1.5f})) << "from the object's mesh filter";
  // The square ends at x = 2 and the second one starts at x = 8, so x = 3 lies over neither.
  EXPECT_FALSE(hitsFloorAt({3, 10, 0})) << "nothing beyond the mesh";
  auto* a = GameObject::find("ByPath")->getComponent<MeshCollider>();
  auto* b = GameObject::find("ByFilter")->getComponent<MeshCollider>();
  EXPECT_EQ(a->shape().vertices, b->shape().vertices) << "one copy of the triangles for both";
  // A collider without a mesh path is no error while its object has a mesh of its own, so nothing
  // may be logged about it.
  EXPECT_FALSE(log.contains("MeshCollider"));
}

TEST_F(PhysicsMeshes, InlineTrianglesWinAndAMissingMeshIsReportedAndHitsNothing) {
  engine->resources().add("Models/Hall", floorMesh("Hall"));
  GameObject& inline_ = GameObject::create("Inline");
  inline_.transform().setPosition({0, 5, 0});
  auto& own = inline_.addComponent<MeshCollider>();
  own.setMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}}, {0, 1, 2});
  // Set after the inline triangles, and still it must not replace them.
  own.setSharedMesh(engine->resources().load<Asset>("Models/Hall"));
  // This point is within the hall's 2 m half width but outside the triangle, whose corners are
  // (-1, -1), (1, -1) and (1, 1) in x and z. A hit at y = 5 would mean the hall was used.
  EXPECT_FALSE(hitsFloorAt({-1.5f, 10, 1.5f})) << "the inline triangle, not the hall";

  GameObject& bare = GameObject::create("Bare");
  bare.transform().setPosition({20, 0, 0});
  bare.addComponent<MeshCollider>();
  frames(1, 0.02);
  EXPECT_FALSE(PhysicsWorld::current().raycast({20, 5, 0}, {0, -1, 0}, 10.0f));
  EXPECT_EQ(log.count("MeshCollider on 'Bare' has no triangles"), 1);

  GameObject& wrong = GameObject::create("Wrong");
  auto& notMesh = wrong.addComponent<MeshCollider>();
  auto material = std::make_shared<Material>();
  material->setPath("Materials/Wood");
  material->setName("Wood");
  notMesh.setSharedMesh(material);
  // No frame has run since the material was assigned, so the report must come from the assignment
  // itself. It names the asset as its path, a '#' and its name.
  EXPECT_TRUE(log.contains("MeshCollider on 'Wrong' has no triangles in 'Materials/Wood#Wood'"));
}

using PhysicsWithoutMeshes = EngineTest;

TEST_F(PhysicsWithoutMeshes, AColliderOfAMeshIsReportedOnceAndHitsNothing) {
  installPhysicsModule(*engine);
  installRenderModule(*engine);
  GameObject& o = GameObject::create("Lonely");
  o.addComponent<MeshFilter>().mesh = floorMesh("Hall");
  o.addComponent<MeshCollider>();
  // The bridge is not installed, so even a valid mesh on the object gives no triangles. Two frames
  // run to show that the message is not repeated each frame.
  frames(2, 0.02);
  EXPECT_FALSE(PhysicsWorld::current().raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
  EXPECT_EQ(log.count("(no mesh source installed)"), 1);
}

}  // namespace
}  // namespace ink::test
