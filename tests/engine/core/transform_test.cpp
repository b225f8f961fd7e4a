/*
 * Checks how transforms behave in a hierarchy: what a child keeps when it gains a parent, how a
 * path leads to a descendant, and how a parent's move reaches what hangs below it. Positions go
 * through expectNear, since rotations leave rounding errors that an exact comparison would reject.
 */
#include <gmock/gmock.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

using TransformTest = EngineTest;

void expectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  GameObject& parent = GameObject::create("p");
  parent.transform().setPosition({0, 0, 5});
  parent.transform().setRotation(quat::euler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  GameObject& child = GameObject::create("c");
  child.transform().setPosition({1, 0, 0});

  // With true the world pose is kept, so the parent's scale of 2 has to be offset by a local scale
  // of 0.5 for lossyScale to stay 1.
  child.transform().setParent(&parent.transform(), true);
  expectNear(child.transform().position(), {1, 0, 0});
  expectNear(child.transform().lossyScale(), {1, 1, 1});

  child.transform().setParent(nullptr);
  child.transform().setLocalPosition({1, 0, 0});
  child.transform().setParent(&parent.transform(), false);
  // +90 degrees about Y turns local +X towards world -Z (left-handed, Y up), scaled by 2.
  expectNear(child.transform().position(), {0, 0, 3});
  expectNear(child.transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, FindsChildrenByPathAndRefusesCycles) {
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  GameObject& c = GameObject::create("C");
  b.transform().setParent(&a.transform());
  c.transform().setParent(&b.transform());
  EXPECT_EQ(a.transform().find("B/C"), &c.transform());
  EXPECT_EQ(a.transform().find("C"), nullptr);
  // C already hangs below A through B, so this would close a loop. The call must leave A without a
  // parent, and walking up from C must still end at A.
  a.transform().setParent(&c.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(c.transform().root().gameObject().name(), "A");
}

TEST_F(TransformTest, MovingAParentMovesItsChildrenAndMarksThemChanged) {
  GameObject& a = GameObject::create("A");
  GameObject& b = GameObject::create("B");
  b.transform().setParent(&a.transform());
  b.transform().setLocalPosition({0, 1, 0});
  // Cleared and noted just before the parent moves, so that nothing but that move can account for
  // the flag and the higher version.
  b.transform().hasChanged = false;
  const auto v = b.transform().version();
  a.transform().setPosition({3, 0, 0});
  EXPECT_TRUE(b.transform().hasChanged);
  EXPECT_GT(b.transform().version(), v);
  expectNear(b.transform().position(), {3, 1, 0});
}

}  // namespace
}  // namespace ink::test
