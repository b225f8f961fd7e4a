/*
 * Tests when scene loads take effect, and which objects and scenes outlive them. SetUp writes two
 * small scenes, Alpha with object A and Beta with object B, so the presence of A or B tells which
 * scene is loaded. Requests only queue work: tests run frames, directly or through settle(),
 * before they look at the result. Asynchronous loads return an operation whose progress,
 * activation switch and cancellation are checked along the way.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/scene/sample_components.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

class Scenes : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerSamples();
    writeContent("Scenes/Alpha.scene", R"({"objects": [{"name": "A", "components": [{"type": "Lamp"}]}]})");
    writeContent("Scenes/Beta.scene", R"({"objects": [{"name": "B"}]})");
  }
  // Runs frames until the operation is done or has been held for `maxFrames`.
  void settle(const AsyncOperation& op, int maxFrames = 200) {
    // An operation that is held back never becomes done, so for it the loop uses up all maxFrames;
    // callers that hold one pass a smaller number. The yield gives other threads a turn while a
    // load is almost finished.
    for (int i = 0; i < maxFrames && !op.isDone(); ++i) {
      frames(1);
      if (op.progress() >= 0.9f && !op.isDone()) std::this_thread::yield();
    }
  }
};

TEST_F(Scenes, ASynchronousLoadSwitchesAtTheEndOfTheFrame) {
  std::vector<std::string> loaded;
  engine->scenes().sceneLoaded.connect([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  ASSERT_TRUE(engine->scenes().loadScene("Alpha"));
  // The request was accepted but nothing has switched yet; that happens within the next frame.
  EXPECT_EQ(GameObject::find("A"), nullptr);
  frames(1);
  EXPECT_NE(GameObject::find("A"), nullptr);
  EXPECT_EQ(engine->scenes().activeScene().name(), "Alpha");
  engine->scenes().loadScene("Beta");
  frames(1);
  EXPECT_EQ(GameObject::find("A"), nullptr);
  EXPECT_NE(GameObject::find("B"), nullptr);
  EXPECT_THAT(loaded, ::testing::ElementsAre("Alpha", "Beta"));
}

TEST_F(Scenes, PersistentRootsSurviveSingleLoadsAndAdditiveLoadsKeepTheOld) {
  engine->scenes().loadScene("Alpha");
  frames(1);
  GameObject& keeper = GameObject::create("Keeper");
  // Moves the object out of Alpha into the persistent scene. Without this the single load of Beta
  // further down would destroy it together with A.
  dontDestroyOnLoad(keeper);
  engine->scenes().loadScene("Beta", LoadSceneMode::Additive);
  frames(1);
  EXPECT_NE(GameObject::find("A"), nullptr);
  // An additive load does not change which scene is active.
  EXPECT_EQ(engine->scenes().activeScene().name(), "Alpha");
  engine->scenes().loadScene("Beta");
  frames(1);
  EXPECT_EQ(GameObject::find("A"), nullptr);
  EXPECT_NE(GameObject::find("Keeper"), nullptr);
  EXPECT_TRUE(keeper.scene()->isPersistent());
}

TEST_F(Scenes, AnAsyncLoadWithHeldActivationWaitsAtNinetyPercent) {
  auto op = engine->scenes().loadSceneAsync("Alpha");
  op->allowSceneActivation = false;
  settle(*op, 100);
  EXPECT_FALSE(op->isDone());
  // Held loads stop at 0.9; the last tenth stands for activation, so progress reaches 1 only after
  // the switch is set and a frame has run.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(GameObject::find("A"), nullptr);
  bool completed = false;
  // Connected while the load is held, so the signal cannot have fired before the test listens.
  op->completed.connect([&](AsyncOperation&) { completed = true; });
  op->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(GameObject::find("A"), nullptr);
}

TEST_F(Scenes, ACancelledHeldLoadNeverActivatesAndLetsTheNextOneThrough) {
  auto held = engine->scenes().loadSceneAsync("Alpha");
  held->allowSceneActivation = false;
  settle(*held, 100);
  auto next = engine->scenes().loadSceneAsync("Beta");
  frames(3);
  // Loads activate in the order they were requested, so a held one blocks those behind it until it
  // is released or cancelled.
  EXPECT_FALSE(next->isDone()) << "held back behind the first";
  held->cancel();
  settle(*next);
  // Cancelling ends the operation: it counts as done and cancelled, but not as failed.
  EXPECT_TRUE(held->isDone());
  EXPECT_TRUE(held->cancelled());
  EXPECT_FALSE(held->failed());
  EXPECT_TRUE(next->isDone());
  EXPECT_EQ(GameObject::find("A"), nullptr);
  EXPECT_NE(GameObject::find("B"), nullptr);
  EXPECT_EQ(engine->scenes().activeScene().name(), "Beta");
  next->cancel();
  EXPECT_FALSE(next->cancelled()) << "a finished load stays finished";
}

// Looks for a later object of its own scene while it wakes.
struct Seeker : Behaviour {
  bool foundLater = false;
  void awake() override { foundLater = GameObject::find("Later") != nullptr; }
};

TEST_F(Scenes, EveryObjectOfALoadingSceneIsActiveBeforeTheFirstAwake) {
  registerComponent<Seeker>("Seeker");
  // Seeker sits on the first object and searches for the second. If objects were woken one by one
  // as they were built, the search would find nothing.
  writeContent("Scenes/Order.scene", R"({"objects": [{"name": "First", "components": [{"type": "Seeker"}]},
                                                    {"name": "Later"}]})");
  engine->scenes().loadScene("Order");
  frames(1);
  EXPECT_TRUE(GameObject::find("First")->getComponent<Seeker>()->foundLater);
}

TEST_F(Scenes, AMissingSceneFailsToStartWithAClearError) {
  EXPECT_FALSE(engine->scenes().loadScene("Nowhere"));
  // The asynchronous form still returns an operation, already done and failed, so callers need no
  // null check. Both attempts log the message, hence the count of 2.
  auto op = engine->scenes().loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(log.count("Scene 'Nowhere' couldn't be loaded"), 2);
}

TEST_F(Scenes, CopiesGoIntoTheActiveSceneAndObjectsOfEverySceneAreEnumerated) {
  engine->scenes().loadScene("Alpha");
  frames(1);
  engine->scenes().loadScene("Beta", LoadSceneMode::Additive);
  frames(1);
  ASSERT_TRUE(engine->scenes().setActiveScene("Beta"));
  // New objects join the active scene, here Beta, although Alpha was loaded first.
  GameObject& made = GameObject::create("Made");
  EXPECT_EQ(made.scene()->name(), "Beta");
  // The only Lamp is in Alpha, so the search is not limited to the active scene.
  EXPECT_EQ(engine->world().findObjectsOfType<Lamp>().size(), 1u);
  EXPECT_EQ(engine->scenes().loadedScenes().size(), 3u);  // Alpha, Beta, persistent
}

TEST_F(Scenes, ObjectsAreFoundByTheIdTheirFileGaveThemUntilTheyAreDestroyed) {
  // Two children share the name Door, so only the id can tell them apart.
  writeContent("Scenes/Gamma.scene", R"({"objects": [{"name": "Room", "id": "room", "children": [
    {"name": "Door", "id": "door"}, {"name": "Door", "id": "back-door"}]}]})");
  engine->scenes().loadScene("Gamma");
  frames(1);
  Scene& scene = engine->scenes().activeScene();
  GameObject* back = scene.findById("back-door");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->transform().parent()->gameObject().name(), "Room");
  EXPECT_NE(back, scene.findById("door"));
  EXPECT_EQ(scene.findById("nothing"), nullptr);
  destroy(*back);
  // Destruction takes effect at the end of a frame, so the id is checked after one has run.
  frames(1);
  EXPECT_EQ(scene.findById("back-door"), nullptr);
}

}  // namespace
}  // namespace ink::test
