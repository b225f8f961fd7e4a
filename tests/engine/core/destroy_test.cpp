/*
 * Checks when destroyed objects and components go away and what references to them read
 * afterwards. Destruction is requested at once but carried out at the end of a frame, so the tests
 * run frames before they look at the handles and at the world's object count. The later tests
 * request it from within callbacks, more than once and in a ring.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "tests/engine/core/recorder.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

using Destroy = EngineTest;

TEST_F(Destroy, IsDeferredToTheEndOfTheFrameThenHandlesReadNull) {
  GameObject& parent = GameObject::create("p");
  GameObject& child = GameObject::create("c");
  child.transform().setParent(&parent.transform());
  Ref<GameObject> p(parent), c(child);
  Ref<Transform> t(child.transform());
  destroy(parent);
  EXPECT_TRUE(p);  // still there until the frame ends
  frames(1);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(t, nullptr);
  // Access through a dead handle throws instead of touching freed memory.
  EXPECT_THROW((void)p->name(), MissingReferenceError);
  EXPECT_EQ(engine->world().objectCount(), 0u);
}

TEST_F(Destroy, AComponentAloneLeavesItsObject) {
  GameObject& o = GameObject::create("o");
  auto& r = o.addComponent<Recorder>();
  Ref<Recorder> ref(r);
  destroy(r);
  frames(1);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  EXPECT_THAT(journal(), ElementsAre("r.awake", "r.onEnable", "r.onDisable", "r.onDestroy"));
}

TEST_F(Destroy, AfterADelayOfScaledTime) {
  GameObject& o = GameObject::create("o");
  Ref<GameObject> ref(o);
  destroy(o, 0.5f);
  // 29 frames are about 0.483 s, just short of the delay; two more pass 0.5 s and leave a frame
  // for the deferred removal.
  frames(29);
  EXPECT_TRUE(ref);
  frames(2);
  EXPECT_EQ(ref, nullptr);
}

TEST_F(Destroy, IsSafeInsideCallbacksAndWhileIterating) {
  // Each update destroys the next object and creates a new one; onDestroy destroys yet another.
  std::vector<Ref<GameObject>> made;
  for (int i = 0; i < 6; ++i) {
    GameObject& o = GameObject::create("o" + std::to_string(i));
    auto& r = o.addComponent<Recorder>();
    r.label = o.name();
    made.emplace_back(o);
  }
  for (int i = 0; i < 6; ++i) {
    auto& r = *made[static_cast<size_t>(i)]->getComponent<Recorder>();
    r.onUpdate = [&, i](Recorder& self) {
      // The ring wraps with % 6, so object 5 targets object 0. The next one may already be gone,
      // hence the null check.
      if (GameObject* next = made[static_cast<size_t>((i + 1) % 6)].get()) destroy(*next);
      destroy(self.gameObject());
      GameObject::create("spawned").addComponent<Recorder>().label = "spawned";
    };
  }
  frames(3);
  for (auto& m : made) EXPECT_EQ(m, nullptr);
  // Each spawned object carries one Recorder, so equal counts mean no original is left.
  EXPECT_EQ(engine->world().findObjectsOfType<Recorder>().size(), engine->world().objectCount());  // only spawns left
  EXPECT_FALSE(log.contains("failed"));
}

TEST_F(Destroy, DestroyingTwiceOrDuringOnDestroyIsHarmless) {
  GameObject& a = GameObject::create("a");
  GameObject& b = GameObject::create("b");
  Ref<GameObject> refB(b);
  // When it is destroyed, it asks for another object's destruction and then for its own again,
  // while its own is already under way.
  struct Chain : Behaviour {
    Ref<GameObject> other;
    void onDestroy() override {
      if (other) destroy(*other);
      destroy(gameObject());
    }
  };
  a.addComponent<Chain>().other = refB;
  destroy(a);
  destroy(a);
  // One frame is enough for both: b, requested during a's onDestroy, still goes in the same frame.
  frames(1);
  EXPECT_EQ(refB, nullptr);
  EXPECT_EQ(engine->world().objectCount(), 0u);
}

}  // namespace
}  // namespace ink::test
