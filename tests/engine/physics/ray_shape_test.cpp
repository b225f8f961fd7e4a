// Rays against mesh surfaces and against the parts of a rigidbody: where they land, which face and which collider.
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

using RayShapes = PhysicsTest;

// A flat square of n x n one-metre quads centred on the node, facing +y in the node's frame.
MeshCollider& tiles(const std::string& name, int n, const glm::vec3& position, const glm::vec3& euler = {}) {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) vertices.push_back({x - n * 0.5f, 0.0f, z - n * 0.5f});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      indices.insert(indices.end(), {a, c, b, b, c, d});
    }
  GameObject& o = GameObject::create(name);
  o.transform().setPosition(position);
  o.transform().setEulerAngles(euler);
  auto& mesh = o.addComponent<MeshCollider>();
  mesh.setMesh(std::move(vertices), std::move(indices));
  return mesh;
}

TEST_F(RayShapes, RaysDownOntoAMeshNeverSlipThroughItsSeams) {
  MeshCollider& ground = tiles("Ground", 12, {0, 0, 0});
  int missed = 0;
  // Every vertex, edge midpoint and quad diagonal of the mesh, and points between.
  for (float x = -6.0f; x <= 6.0f; x += 0.25f)
    for (float z = -6.0f; z <= 6.0f; z += 0.25f) {
      auto hit = physics->raycast({x, 3, z}, {0, -1, 0}, 10.0f);
      if (!hit || hit->collider != &ground || std::abs(hit->distance - 3.0f) > 1e-4f) ++missed;
    }
  EXPECT_EQ(missed, 0);
  EXPECT_FALSE(physics->raycast({6.1f, 3, 0}, {0, -1, 0}));
}

TEST_F(RayShapes, MeshHitsFollowTheNodesPoseAndFaceTheRay) {
  // Tilted 30 degrees about x and raised to y = 2.
  MeshCollider& slope = tiles("Slope", 10, {0, 2, 0}, {30, 0, 0});
  const glm::vec3 up = glm::quat(glm::radians(glm::vec3(30, 0, 0))) * glm::vec3(0, 1, 0);
  struct Case {
    glm::vec3 origin, direction;
  } cases[] = {
      {{0, 5, 0}, {0, -1, 0}},            // from above
      {{1, -1, 0.5f}, {0, 1, 0}},         // from below
      {{-2, 2.5f, -3}, {0.3f, -0.2f, 1}},  // slanting
      {{0, 2, -8}, {0, 0, 1}},            // level, meeting the slope head on
  };
  for (const Case& c : cases) {
    const glm::vec3 d = glm::normalize(c.direction);
    const float expected = glm::dot(glm::vec3(0, 2, 0) - c.origin, up) / glm::dot(d, up);
    auto hit = physics->raycast(c.origin, d, 50.0f);
    ASSERT_TRUE(hit) << c.origin.x << "," << c.origin.y << "," << c.origin.z;
    EXPECT_EQ(hit->collider, &slope);
    EXPECT_NEAR(hit->distance, expected, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(hit->normal, up)), 1.0f, 1e-4f);
    EXPECT_LT(glm::dot(hit->normal, d), 0.0f);  // the face the ray meets
  }
}

TEST_F(RayShapes, UprightMeshesAndRaysStartingOnAMesh) {
  MeshCollider& wall = tiles("Wall", 6, {0, 3, 4}, {90, 0, 0});  // a vertical square in the x-y plane at z = 4
  MeshCollider& lower = tiles("Lower", 6, {0, -1, 0});
  tiles("Upper", 6, {0, 0, 0});
  auto ahead = physics->raycast({1, 3.5f, 0}, {0, 0, 1}, 10.0f);
  ASSERT_TRUE(ahead);
  EXPECT_EQ(ahead->collider, &wall);
  EXPECT_NEAR(ahead->distance, 4.0f, 1e-4f);
  EXPECT_NEAR(ahead->normal.z, -1.0f, 1e-4f);
  // Starting on the upper surface does not hit it.
  auto down = physics->raycast({0.3f, 0, 0.3f}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider, &lower);
  auto all = physics->raycastAll({0.3f, 2, 0.3f}, {0, -1, 0}, 10.0f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject()->name(), "Upper");
  EXPECT_EQ(all[1].collider, &lower);
  EXPECT_NEAR(all[1].distance, 3.0f, 1e-4f);
}

TEST_F(RayShapes, RaysNameThePartOfARigidbodyTheyHit) {
  GameObject& cart = GameObject::create("Cart");
  cart.transform().setPosition({0, 0, 5});
  cart.transform().setEulerAngles({0, 90, 0});
  auto& body = cart.addComponent<Rigidbody>();
  body.setKinematic(true);
  auto part = [&](const char* name, const glm::vec3& at) -> Collider& {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&cart.transform(), false);
    o.transform().setLocalPosition(at);
    auto& c = o.addComponent<BoxCollider>();
    c.setSize({1, 1, 1});
    return c;
  };
  Collider& front = part("Front", {0, 0, 2});  // after the turn: at x = 2
  Collider& back = part("Back", {0, 0, -2});   // at x = -2
  GameObject& o = GameObject::create("Mast");
  o.transform().setParent(&cart.transform(), false);
  SphereCollider& mast = o.addComponent<SphereCollider>();
  mast.setRadius(0.5f);
  mast.setCenter({0, 2, 0});
  steps(1);
  auto a = physics->raycast({2, 0, 0}, {0, 0, 1}, 10.0f);
  auto b = physics->raycast({-2, 0, 0}, {0, 0, 1}, 10.0f);
  auto c = physics->raycast({0, 2, 0}, {0, 0, 1}, 10.0f);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->collider, &front);
  EXPECT_EQ(b->collider, &back);
  EXPECT_EQ(c->collider, &mast);
  EXPECT_NEAR(a->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(c->distance, 4.5f, 1e-2f);
  EXPECT_EQ(a->rigidbody, &body);
  auto all = physics->raycastAll({-4, 0, 5}, {1, 0, 0}, 10.0f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, &back);
  EXPECT_EQ(all[1].collider, &front);
}

}  // namespace
}  // namespace ink::test
