/*
 * Records the lifecycle calls of behaviours in a shared journal and checks their order and number.
 * Adding a component runs Init and OnEnabled at once, InitOnComplete follows in the first frame,
 * and Dispose leads to OnDisposed and later OnDisabled. The tests run frames between these steps
 * because completion and removal wait for them.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_module.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/base_controller.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Core {
namespace {

using ::testing::ElementsAre;
using ink::test::journal;

struct Probe : QELBehaviour {
  void Init() override { journal().push_back("Init"); }
  void InitOnComplete() override { journal().push_back("InitOnComplete"); }
  void OnEnabled() override { journal().push_back("OnEnabled"); }
  void OnDisabled() override { journal().push_back("OnDisabled"); }
  void OnDisposed() override {
    journal().push_back("OnDisposed");
    // An override passes the call on so that the base class's own disposal runs too.
    QELBehaviour::OnDisposed();
  }
};

struct Record : QELAbstractDisposable {
  int disposed = 0;
  void OnDisposed() override { ++disposed; }
};

using QELLifecycle = ink::test::EngineTest;

TEST_F(QELLifecycle, DisposeFromCodeRunsOnDisposedOnceAndRemovesTheObjectAtTheEndOfTheFrame) {
  auto& p = ink::GameObject::create("p").addComponent<Probe>();
  ink::Ref<ink::GameObject> object(p.gameObject());
  frames(1);
  p.Dispose();
  p.Dispose();
  EXPECT_TRUE(p.IsDisposed);
  EXPECT_TRUE(p.IsDestroyed);
  // The object outlives Dispose until the frame ends, so p can still be read above; after the next
  // frame the reference compares equal to null.
  EXPECT_TRUE(object);
  frames(1);
  EXPECT_EQ(object, nullptr);
  EXPECT_THAT(journal(), ElementsAre("Init", "OnEnabled", "InitOnComplete", "OnDisposed", "OnDisabled"));
}

TEST_F(QELLifecycle, TheRigidBodyIsFoundOnceAndFetchedAgainWhenItsComponentIsReplaced) {
  ink::installPhysicsModule(*engine);
  ink::GameObject& object = ink::GameObject::create("crate");
  auto& p = object.addComponent<Probe>();
  // Finding no body must not be remembered as the answer, since the one added next has to be
  // found.
  EXPECT_EQ(p.rigidBody(), nullptr) << "most behaviours have none";
  ink::Rigidbody& body = object.addComponent<ink::Rigidbody>();
  EXPECT_EQ(p.rigidBody(), &body);
  ink::destroy(body);
  // The destroyed body goes during this frame, and the behaviour must then drop the pointer it had
  // kept.
  frames(1);
  ink::Rigidbody& again = object.addComponent<ink::Rigidbody>();
  EXPECT_EQ(p.rigidBody(), &again);
}

TEST_F(QELLifecycle, ASceneChangeDisposesEachBehaviourOnce) {
  writeContent("Scenes/Next.scene", R"({"objects": []})");
  ink::GameObject& o = ink::GameObject::create("o");
  // Two behaviours on one object: each must be disposed once, which makes 2 calls and not 1 or 4.
  o.addComponent<Probe>();
  o.addComponent<Probe>();
  frames(1);
  engine->scenes().loadScene("Next");
  frames(2);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "OnDisposed"), 2);
}

TEST_F(QELLifecycle, DisposedInItsCreationFrameNeverCompletesInit) {
  auto& p = ink::GameObject::create("p").addComponent<Probe>();
  p.Dispose();
  frames(2);
  // InitOnComplete is missing although two frames ran, because the behaviour was disposed before
  // its first.
  EXPECT_THAT(journal(), ElementsAre("Init", "OnEnabled", "OnDisposed", "OnDisabled"));
}

TEST_F(QELLifecycle, APlainRecordDisposesOnceAndStaysReadable) {
  Record r;
  r.Dispose();
  r.Dispose();
  EXPECT_EQ(r.disposed, 1);
  EXPECT_TRUE(r.IsDisposed);
}

struct Listener : QELBehaviour {
  int completions = 0;
  void HandleControllerOnComplete(BaseController&, const EventArgs&) { ++completions; }
};

TEST_F(QELLifecycle, AControllerDropsItsSubscribersWhenDisposed) {
  struct Stage : BaseController {};
  auto& stage = ink::GameObject::create("stage").addComponent<Stage>();
  auto& listener = ink::GameObject::create("l").addComponent<Listener>();
  stage.OnComplete.Add(&listener, &Listener::HandleControllerOnComplete);
  stage.SendOnComplete();
  stage.Dispose();
  // The stage still exists here, as no frame has run since Dispose, but its list of subscribers is
  // empty and the count stays at 1.
  stage.SendOnComplete();
  EXPECT_EQ(listener.completions, 1);
}

}  // namespace
}  // namespace QEL::Core
