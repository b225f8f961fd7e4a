// Queries over a baked mesh: paths round walls, the nearest point on the mesh, straight walkable lines.
#include "engine/physics/physics_world.hpp"
#include "tests/engine/nav/nav_fixture.hpp"

namespace ink::test {
namespace {

// A U of walls open to the south, round the point (0, 0, 2): from the south of the U the way into it is round
// its open side.
class UWallTest : public NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    floor(30.0f);
    box("U Back", {0, 1.5f, 0}, {8, 3, 0.2f});
    box("U West", {-4, 1.5f, 2.5f}, {0.2f, 3, 5});
    box("U East", {4, 1.5f, 2.5f}, {0.2f, 3, 5});
    bake();
  }
  const glm::vec3 outside{0, 0, -3}, inside{0, 0, 2};
};

TEST_F(UWallTest, PathGoesRoundTheWallAndEndsAtTheGoal) {
  glm::vec3 corners[16];
  const NavMesh::Path path = mesh().findPath(outside, inside, corners);
  ASSERT_TRUE(path.complete);
  ASSERT_GE(path.corners, 4);  // round one end of the back wall and in past the end of a side wall
  EXPECT_NEAR(glm::distance(corners[path.corners - 1], inside), 0.0f, 0.15f);
  const glm::vec3 waist(0, 1, 0);
  for (int i = 0; i + 1 < path.corners; ++i) {
    const glm::vec3 a = corners[i] + waist, b = corners[i + 1] + waist;
    EXPECT_FALSE(PhysicsWorld::current().raycast(a, b - a, glm::distance(a, b)).has_value()) << "leg " << i;
  }
  bool passesTheOpenEnd = false;
  for (int i = 1; i + 1 < path.corners; ++i) passesTheOpenEnd |= corners[i].z > 5.0f;
  EXPECT_TRUE(passesTheOpenEnd);
}

TEST_F(UWallTest, WalkableOnlyWithNothingInBetween) {
  EXPECT_FALSE(mesh().walkable(outside, inside));
  EXPECT_TRUE(mesh().walkable(outside, {6, 0, -3}));
  EXPECT_TRUE(mesh().walkable(inside, {0, 0, 6}));
}

TEST_F(UWallTest, CornersStopAtTheBuffersSize) {
  glm::vec3 corners[2];
  const NavMesh::Path path = mesh().findPath(outside, inside, corners);
  EXPECT_TRUE(path.complete);
  EXPECT_EQ(path.corners, 2);
}

TEST_F(UWallTest, NearestPointLiesOnTheFloorBelow) {
  const auto p = mesh().nearestPoint({5, 0.95f, -5});
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->y, 0.0f, 0.2f);
  EXPECT_NEAR(p->x, 5.0f, 0.01f);
  EXPECT_FALSE(mesh().nearestPoint({5, 9, -5}).has_value());    // high above
  EXPECT_FALSE(mesh().nearestPoint({40, 0, 0}).has_value());    // beyond the floor
}

TEST_F(UWallTest, NoPathOffTheMeshOrToAnIsland) {
  box("Island", {0, 2.5f, 12}, {3, 0.2f, 3});  // a shelf 2.5 m up: walkable, not reachable
  bake();
  glm::vec3 corners[16];
  EXPECT_FALSE(mesh().findPath(outside, {40, 0, 0}, corners).complete);
  const NavMesh::Path island = mesh().findPath(outside, {0, 2.6f, 12}, corners);
  EXPECT_FALSE(island.complete);
}

}  // namespace
}  // namespace ink::test
