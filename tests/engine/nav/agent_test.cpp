// Agents: searches granted a few per frame, searching again when the destination moves or time passes, walking
// their node along the path, and heading straight on when there is no path.
#include <vector>

#include "engine/nav/nav_agent.hpp"
#include "tests/engine/nav/nav_fixture.hpp"

namespace ink::test {
namespace {

// The back wall lies along z = 0 from x = -4 to 4 and the U opens towards +Z. Agents start at z =
// -3, so a destination at z = 2 can be reached only round a side. Nothing is baked here: each test
// decides when a mesh exists.
class AgentTest : public NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    floor(30.0f);
    box("U Back", {0, 1.5f, 0}, {8, 3, 0.2f});
    box("U West", {-4, 1.5f, 2.5f}, {0.2f, 3, 5});
    box("U East", {4, 1.5f, 2.5f}, {0.2f, 3, 5});
  }
  static NavAgent& agent(const glm::vec3& at) {
    GameObject& o = GameObject::create("Agent");
    o.transform().setPosition(at);
    return o.addComponent<NavAgent>();
  }
};

TEST_F(AgentTest, WalkingAgentGoesRoundTheWallToItsDestination) {
  bake();
  NavAgent& a = agent({0, 0, -3});
  a.m_UpdatePosition = true;
  a.m_Speed = 4.0f;
  a.setDestination({0, 0, 2});
  bool throughTheWall = false;
  for (int i = 0; i < 60 * 8; ++i) {
    frames(1);
    const glm::vec3 p = a.transform().position();
    // The band is slightly larger than the wall, 0.1 m to each side of z = 0, and the flag stays
    // set once any frame finds the agent inside it.
    throughTheWall |= std::abs(p.z) < 0.2f && std::abs(p.x) < 4.2f;
  }
  const glm::vec3 p = a.transform().position();
  EXPECT_TRUE(a.hasPath());
  // Height is left out here because it has a looser check of its own.
  EXPECT_LT(glm::length(glm::vec2(p.x, p.z - 2.0f)), 0.1f);
  EXPECT_NEAR(p.y, 0.0f, 0.15f) << "stays on the floor";
  EXPECT_FALSE(throughTheWall);
}

TEST_F(AgentTest, SteersForTheNextCornerThenTheDestination) {
  bake();
  NavAgent& a = agent({0, 0.95f, -3});
  a.setDestination({0, 0.9f, 2});
  EXPECT_EQ(a.steeringTarget(), glm::vec3(0, 0.9f, 2)) << "before its first search it heads straight";
  frames(1);
  ASSERT_TRUE(a.hasPath());
  // The way round may go by either end of the back wall, so only the distance from the middle is
  // checked.
  EXPECT_GT(std::abs(a.steeringTarget().x), 4.0f);
  a.setDestination({2, 0.9f, -3});  // now in a straight line
  frames(1);
  // The last target is the destination exactly as given, height included, and not its nearest
  // point on the floor.
  EXPECT_EQ(a.steeringTarget(), glm::vec3(2, 0.9f, -3));
}

TEST_F(AgentTest, SearchesAgainWhenTheDestinationMovesOrTimePasses) {
  bake();
  NavAgent& a = agent({0, 0, -3});
  a.setDestination({0, 0, 2});
  frames(1);
  ASSERT_EQ(a.searches(), 1);
  a.setDestination({0.4f, 0, 2});  // within 0.5 m of the searched one
  frames(3);
  EXPECT_EQ(a.searches(), 1);
  // Distance counts from the destination last searched for, x = 0, not from the last one set: 0.6
  // m is past the limit although the move from 0.4 is only 0.2 m.
  a.setDestination({0.6f, 0, 2});
  frames(1);
  EXPECT_EQ(a.searches(), 2);
  frames(16);  // 0.25 s and more
  EXPECT_EQ(a.searches(), 3);
}

TEST_F(AgentTest, SearchesAreSharedOutAFewPerFrameOldestFirst) {
  bake();
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 10; ++i) {
    crowd.push_back(&agent({-8.0f + i, 0, -6}));
    crowd.back()->setDestination({0, 0, 2});
  }
  Navigation& navigation = Navigation::current();
  std::vector<int> perFrame;
  for (int f = 0; f < 3; ++f) {
    frames(1);
    perFrame.push_back(navigation.searchesThisFrame());
  }
  // Ten agents ask in the same frame and four are served per frame, so the last two wait until the
  // third.
  EXPECT_EQ(perFrame, (std::vector<int>{4, 4, 2}));
  // Had a served agent gone again before those still waiting, some counts would be 2 and others 0.
  for (NavAgent* a : crowd) EXPECT_EQ(a->searches(), 1);
}

TEST_F(AgentTest, WithoutAMeshOrAPathItHeadsStraightForTheDestination) {
  NavAgent& a = agent({0, 0, -3});
  a.setDestination({0, 0, 2});
  frames(2);
  EXPECT_FALSE(a.hasPath());
  // With no mesh the request is not counted as a search, and it stays open: the agent finds its
  // path one frame after the bake below.
  EXPECT_EQ(a.searches(), 0);
  EXPECT_EQ(a.steeringTarget(), glm::vec3(0, 0, 2));

  NavSurface& s = bake();
  frames(1);
  EXPECT_TRUE(a.hasPath());
  // Destroying the surface takes its mesh away, and the agent must drop the path it held.
  destroy(s.gameObject());
  frames(1);
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.steeringTarget(), glm::vec3(0, 0, 2));

  bake();
  a.setDestination({40, 0, 0});  // off the mesh
  frames(1);
  EXPECT_FALSE(a.hasPath());
  EXPECT_EQ(a.steeringTarget(), glm::vec3(40, 0, 0));
}

}  // namespace
}  // namespace ink::test
