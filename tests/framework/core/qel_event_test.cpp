/*
 * Checks how events call their handlers: in the order added, once for each time added, and without
 * those removed or destroyed. A subscriber is a pair of object and member function, and a send
 * passes the sender and the shared empty arguments to each. The watchers write their names to a
 * log, which shows order and number together.
 */
#include <gmock/gmock.h>

#include "framework/core/qel_event.hpp"
#include "framework/core/qel_extensions.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Core {
namespace {

struct Door {
  Event<Door> OnOpened;
};

struct Watcher {
  std::vector<std::string>* log;
  std::string name;
  Door* door = nullptr;
  void HandleDoorOnOpened(Door&, const EventArgs& args) {
    // Compares addresses, so a send must pass the shared instance and not a copy.
    EXPECT_EQ(&args, &EventArgs::Empty);
    log->push_back(name);
  }
  void HandleOnce(Door& sender, const EventArgs&) {
    sender.OnOpened.Remove(this, &Watcher::HandleOnce);  // one-shot handlers detach first
    log->push_back(name + "-once");
  }
};

TEST(Events, RunInOrderAddedAndRemoveByIdentity) {
  std::vector<std::string> log;
  Door door;
  Watcher a{&log, "a"}, b{&log, "b"};
  QELExtensions::Send(door.OnOpened, door);  // no subscribers: nothing happens
  door.OnOpened.Add(&a, &Watcher::HandleDoorOnOpened);
  door.OnOpened.Add(&b, &Watcher::HandleDoorOnOpened);
  door.OnOpened.Add(&a, &Watcher::HandleDoorOnOpened);  // twice: runs twice
  QELExtensions::Send(door.OnOpened, door);
  // Takes away one of the two entries for a, the later one: the second send logs a, b, where
  // dropping the earlier would give b, a.
  door.OnOpened.Remove(&a, &Watcher::HandleDoorOnOpened);
  // The object is subscribed but with another function, so the pair does not match.
  door.OnOpened.Remove(&b, &Watcher::HandleOnce);  // not subscribed: no effect
  QELExtensions::Send(door.OnOpened, door);
  EXPECT_THAT(log, ::testing::ElementsAre("a", "b", "a", "a", "b"));
}

TEST(Events, AHandlerRemovingItselfStillRunsOnceAndOthersRun) {
  std::vector<std::string> log;
  Door door;
  Watcher a{&log, "a"}, b{&log, "b"};
  door.OnOpened.Add(&a, &Watcher::HandleOnce);
  door.OnOpened.Add(&b, &Watcher::HandleDoorOnOpened);
  // The first handler changes the list while it is being walked; b must be neither skipped nor run
  // twice.
  QELExtensions::Send(door.OnOpened, door);
  QELExtensions::Send(door.OnOpened, door);
  EXPECT_THAT(log, ::testing::ElementsAre("a-once", "b", "b"));
  door.OnOpened.Clear();
  EXPECT_FALSE(door.OnOpened.HasSubscribers());
}

struct BehaviourWatcher : QELBehaviour {
  int calls = 0;
  void HandleDoorOnOpened(Door&, const EventArgs&) { ++calls; }
};

using EventsOnBehaviours = ink::test::EngineTest;

TEST_F(EventsOnBehaviours, ADestroyedSubscriberIsNeverCalled) {
  Door door;
  auto& w = ink::GameObject::create("w").addComponent<BehaviourWatcher>();
  door.OnOpened.Add(&w, &BehaviourWatcher::HandleDoorOnOpened);
  QELExtensions::Send(door.OnOpened, door);
  EXPECT_EQ(w.calls, 1);
  // The object goes in the frame that follows, so w must not be read after it; the test passes if
  // the last send returns normally.
  ink::destroy(w.gameObject());
  frames(1);
  QELExtensions::Send(door.OnOpened, door);  // would touch freed memory if called
  SUCCEED();
}

}  // namespace
}  // namespace QEL::Core
