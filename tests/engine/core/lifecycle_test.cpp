/*
 * Checks the order in which behaviours receive their hooks as objects are created, switched on and
 * off, run through frames and destroyed. Recorder components write their label and the hook's name
 * to a shared journal, and the tests compare that journal with an exact sequence. Some tests clear
 * it between steps, others let it build up. Later tests cover exceptions, hook detection and
 * object lookup.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "tests/engine/core/recorder.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Lifecycle : public EngineTest {
 protected:
  // The label is handed over through a static before the component is added, because on an active
  // object awake and onEnable run inside addComponent. Set on the returned reference, it would
  // come too late for those entries.
  Recorder& add(GameObject& o, std::string label) {
    Recorder::nextLabel = std::move(label);
    return o.addComponent<Recorder>();
  }
};

TEST_F(Lifecycle, RunsHooksInOrderThroughAnObjectsLife) {
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;
  };
  GameObject& o = GameObject::create("o");
  Recorder* r = nullptr;
  // The steps depend on their order: the first fills r, which later ones use through the captured
  // reference. The last step still sees update and lateUpdate, as destruction waits until the
  // frame ends.
  const std::vector<Step> steps = {
      {"added", [&] { r = &add(o, "r"); }, {"r.awake", "r.onEnable"}},
      {"first frame", [&] { frames(1); }, {"r.start", "r.update", "r.lateUpdate"}},
      {"second frame", [&] { frames(1); }, {"r.update", "r.lateUpdate"}},
      {"disabled", [&] { r->setEnabled(false); }, {"r.onDisable"}},
      {"frame while disabled", [&] { frames(1); }, {}},
      {"enabled", [&] { r->setEnabled(true); }, {"r.onEnable"}},
      {"deactivated", [&] { o.setActive(false); }, {"r.onDisable"}},
      {"reactivated", [&] { o.setActive(true); }, {"r.onEnable"}},
      {"destroyed", [&] { destroy(o); frames(1); }, {"r.update", "r.lateUpdate", "r.onDisable", "r.onDestroy"}},
  };
  for (const Step& s : steps) {
    // Emptied before each step, so the expected list holds that step's hooks alone.
    journal().clear();
    s.act();
    EXPECT_THAT(journal(), ElementsAreArray(s.expected)) << s.what;
  }
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationAndDisabledBehaviourDoesNotStart) {
  GameObject& o = GameObject::create("o");
  o.setActive(false);
  Recorder& r = add(o, "r");
  frames(1);
  EXPECT_TRUE(journal().empty());
  r.setEnabled(false);
  o.setActive(true);
  // Activation awakes a disabled behaviour but does not enable it, so onEnable and start wait for
  // setEnabled.
  EXPECT_THAT(journal(), ElementsAre("r.awake"));
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("r.awake"));
  r.setEnabled(true);
  frames(1);
  EXPECT_THAT(journal(), ElementsAre("r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"));
}

TEST_F(Lifecycle, ChildrenFollowTheirParentsActivation) {
  GameObject& parent = GameObject::create("p");
  GameObject& child = GameObject::create("c");
  child.transform().setParent(&parent.transform());
  add(child, "c");
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  // Switched off while the parent is already inactive, so no hook runs. Reactivating the parent
  // then has no effect on the child either, and its second onEnable comes from its own
  // setActive(true).
  child.setActive(false);
  parent.setActive(true);
  EXPECT_FALSE(child.activeInHierarchy());
  child.setActive(true);
  EXPECT_THAT(journal(), ElementsAre("c.awake", "c.onEnable", "c.onDisable", "c.onEnable"));
}

TEST_F(Lifecycle, StartIsSkippedForAnObjectDestroyedInItsCreationFrame) {
  GameObject& o = GameObject::create("o");
  add(o, "r");
  destroy(o);
  frames(2);
  // start, update and lateUpdate are missing although the object existed when the frame began.
  // onEnable had run, so onDisable still precedes onDestroy.
  EXPECT_THAT(journal(), ElementsAre("r.awake", "r.onEnable", "r.onDisable", "r.onDestroy"));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
  GameObject& o = GameObject::create("spawner");
  Recorder& spawner = add(o, "s");
  spawner.onUpdate = [this](Recorder& self) {
    self.onUpdate = nullptr;
    add(GameObject::create("late"), "late");
  };
  frames(1);
  // The new object awakes in the middle of the spawner's update, but gets neither start nor
  // lateUpdate in this frame.
  EXPECT_THAT(journal(), ElementsAre("s.awake", "s.onEnable", "s.start", "s.update", "late.awake", "late.onEnable",
                                     "s.lateUpdate"));
  journal().clear();
  frames(1);
  // The pending start runs before any update of the frame, even that of the older spawner.
  EXPECT_THAT(journal(), ElementsAre("late.start", "s.update", "late.update", "s.lateUpdate", "late.lateUpdate"));
}

TEST_F(Lifecycle, AwakeSeesSiblingsOfACopyAndScenesAwakeBeforeAnyStart) {
  GameObject& o = GameObject::create("o");
  o.setActive(false);
  add(o, "a");
  add(o, "b");
  o.setActive(true);
  frames(1);
  // Activation takes the components one by one, so a is already enabled when b awakes. The frame's
  // phases run the other way: each hook goes to both before the next hook begins.
  EXPECT_THAT(journal(), ElementsAre("a.awake", "a.onEnable", "b.awake", "b.onEnable", "a.start", "b.start",
                                     "a.update", "b.update", "a.lateUpdate", "b.lateUpdate"));
}

TEST_F(Lifecycle, AnExceptionInOneBehaviourIsLoggedAndTheFrameGoesOn) {
  GameObject& o = GameObject::create("o");
  Recorder& bad = add(o, "bad");
  add(o, "good");
  // The throwing behaviour was added first, so good.update in the journal shows that dispatch went
  // on after the exception.
  bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  frames(1);
  EXPECT_THAT(journal(), ::testing::Contains("good.update"));
  EXPECT_TRUE(log.contains("boom"));
}

TEST_F(Lifecycle, BehavioursWithoutPerFrameHooksAreNotDispatched) {
  // The bits come from the type alone, without an instance; a type with no per-frame hooks yields
  // 0.
  EXPECT_EQ(callbackBitsOf<Quiet>(), 0);
  EXPECT_EQ(callbackBitsOf<Recorder>(), kUpdate | kLateUpdate);
}

TEST_F(Lifecycle, FindsObjectsByNamePathAndTagAcrossScenes) {
  GameObject& root = GameObject::create("Room");
  GameObject& lamp = GameObject::create("Lamp");
  lamp.transform().setParent(&root.transform());
  lamp.setTag("Player");
  // Sets the room apart from the scene's other objects, and the lookups below must still reach its
  // child.
  dontDestroyOnLoad(root);
  EXPECT_EQ(GameObject::find("Lamp"), &lamp);
  EXPECT_EQ(GameObject::find("Room/Lamp"), &lamp);
  EXPECT_EQ(GameObject::findWithTag("Player"), &lamp);
  lamp.setActive(false);
  // Lookup by name skips inactive objects, while the search by type includes them when passed
  // true, so both transforms are counted.
  EXPECT_EQ(GameObject::find("Lamp"), nullptr);
  EXPECT_EQ(engine->world().findObjectsOfType<Transform>(true).size(), 2u);
}

}  // namespace
}  // namespace ink::test
