/*
 * Checks what instantiate carries over from an original to its copy: reflected fields, hierarchy,
 * tag, active state and enabled state. A small component with plain values and references serves
 * as the probe, and it counts its awake calls to show when a copy wakes. That component has to be
 * registered before any copy is made, which the fixture does after the engine's own set-up.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/scene/component_registry.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

struct Pointer : Behaviour {
  float speed = 1.0f;
  std::vector<int> steps;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  int awakeCount = 0;
  void awake() override { ++awakeCount; }
  // Names the fields that are carried to a copy. awakeCount is left out on purpose of the tests: a
  // copy starts at 0 and counts its own awake.
  template <class F>
  static void reflect(F& f) {
    f.field("speed", &Pointer::speed).field("steps", &Pointer::steps).field("target", &Pointer::target);
    f.field("anchor", &Pointer::anchor);
  }
};

class Instantiate : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerComponent<Pointer>("Pointer");
  }
};

TEST_F(Instantiate, CopiesFieldsAndRemapsReferencesInsideTheCopy) {
  GameObject& outside = GameObject::create("Outside");
  GameObject& root = GameObject::create("Root");
  GameObject& arm = GameObject::create("Arm");
  arm.transform().setParent(&root.transform());
  arm.transform().setLocalPosition({1, 2, 3});
  auto& p = root.addComponent<Pointer>();
  p.speed = 4.5f;
  p.steps = {1, 2};
  // One reference points inside the copied hierarchy and the other outside it, because the two are
  // treated differently.
  p.target = Ref<GameObject>(arm);
  p.anchor = Ref<Transform>(outside.transform());
  root.setTag("Player");

  GameObject& copy = instantiate(root);
  auto* q = copy.getComponent<Pointer>();
  ASSERT_NE(q, nullptr);
  EXPECT_NE(q, &p);
  EXPECT_EQ(q->speed, 4.5f);
  EXPECT_EQ(q->steps, (std::vector<int>{1, 2}));
  ASSERT_TRUE(q->target);
  EXPECT_NE(q->target.get(), &arm);                          // into the copy...
  // The reference must lead to the copy's own child, not merely to something other than the
  // original arm.
  EXPECT_EQ(q->target.get(), &copy.transform().child(0)->gameObject());
  EXPECT_EQ(q->anchor.get(), &outside.transform());          // ...outside references kept
  EXPECT_EQ(copy.transform().child(0)->localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copy.tag(), "Player");
  // The original has awoken once too, so a copied counter would read 2 here.
  EXPECT_EQ(q->awakeCount, 1);  // awoke inside instantiate
}

TEST_F(Instantiate, PlacesTheCopyUnderAParentAtAPose) {
  GameObject& holder = GameObject::create("Holder");
  holder.transform().setPosition({10, 0, 0});
  GameObject& original = GameObject::create("Thing");
  // The pose is in world space even with a parent: world x = 1 under a holder at x = 10 gives
  // local x = -9. The quaternion takes w first, so this is no rotation.
  GameObject& copy = instantiate(original, {1, 0, 0}, glm::quat(1, 0, 0, 0), &holder.transform());
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  EXPECT_NEAR(copy.transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(copy.transform().localPosition().x, -9.0f, 1e-5f);
}

TEST_F(Instantiate, CopiesOfAnInactiveOriginalStayInactiveAndAsleep) {
  GameObject& original = GameObject::create("Off");
  original.addComponent<Pointer>();
  // The original has already awoken by now, so the 0 checked below belongs to the copy alone.
  original.setActive(false);
  GameObject& copy = instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.getComponent<Pointer>()->awakeCount, 0);
  copy.setActive(true);
  EXPECT_EQ(copy.getComponent<Pointer>()->awakeCount, 1);
}

TEST_F(Instantiate, ABehaviourSwitchedOffInTheOriginalIsOffInTheCopy) {
  GameObject& original = GameObject::create("Axe");
  original.addComponent<Pointer>();
  // Two components of the same type, one of them off, show that the enabled state is copied per
  // component and that their order is kept.
  original.addComponent<Pointer>().setEnabled(false);
  GameObject& copy = instantiate(original);
  const auto pointers = copy.getComponents<Pointer>();
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_TRUE(pointers[0]->isActiveAndEnabled());
  EXPECT_FALSE(pointers[1]->enabled());
  EXPECT_FALSE(pointers[1]->isActiveAndEnabled());
}

}  // namespace
}  // namespace ink::test
