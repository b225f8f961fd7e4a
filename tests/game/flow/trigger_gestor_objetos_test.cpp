/*
 * Sends a kinematic body through a trigger volume and checks which objects get switched on and
 * off. SetUp builds the volume, two inactive lamps and two walls, and the tests put these in the
 * trigger's lists before a tagged visitor walks through. Results are read from the objects' own
 * active flags and from yaSeActivo. Because the objects keep their state between walks, restore()
 * has to come between two walks that both switch them.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/flow/trigger_gestor_objetos.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class TriggerGestor : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ink::installPhysicsModule(*engine);
    ink::GameObject& zone = ink::GameObject::create("Zone");
    zone.addComponent<ink::BoxCollider>().setTrigger(true);
    trigger = &zone.addComponent<TriggerGestorObjetos>();
    for (const char* name : {"Lamp A", "Lamp B"}) off.emplace_back(&ink::GameObject::create(name));
    for (const char* name : {"Wall A", "Wall B"}) on.emplace_back(&ink::GameObject::create(name));
    for (auto& o : off) o->setActive(false);
  }
  // A kinematic body with `tag` walks into the volume and out again.
  void walkThrough(const std::string& tag) {
    ink::GameObject& visitor = ink::GameObject::create("Visitor");
    visitor.setTag(tag);
    visitor.transform().setPosition({5, 0, 0});
    visitor.addComponent<ink::BoxCollider>();
    auto& body = visitor.addComponent<ink::Rigidbody>();
    body.setKinematic(true);
    // Gives physics two steps with the body outside at x = 5, so that reaching the origin is an
    // entry and not a start inside the volume.
    steps(2);
    body.movePosition({0, 0, 0});
    steps(2);
    body.movePosition({-5, 0, 0});
    steps(2);
    ink::destroy(visitor);
    steps(1);
  }
  void steps(int count) { frames(count, 0.02); }
  // Puts the objects back the way the scene had them.
  void restore() {
    for (auto& o : off) o->setActive(false);
    for (auto& o : on) o->setActive(true);
  }
  // True only when every lamp is on and every wall is off, so a half-done switch also reads as
  // false.
  bool switched() const {
    for (auto& o : off)
      if (!o->activeSelf()) return false;
    for (auto& o : on)
      if (o->activeSelf()) return false;
    return true;
  }

  TriggerGestorObjetos* trigger = nullptr;
  std::vector<ink::Ref<ink::GameObject>> off, on;
};

TEST_F(TriggerGestor, SwitchesItsListsOnTheFirstEntryOnlyOrOnEveryEntry) {
  struct Case {
    bool soloUnaVez;
    bool switchedAgain;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    restore();
    trigger->soloUnaVez = c.soloUnaVez;
    // The flag is still true from the previous case, and left so it would satisfy the check after
    // the first walk by itself.
    trigger->yaSeActivo = false;
    trigger->objetosAActivar = off;
    trigger->objetosADesactivar = on;
    walkThrough("Player");
    EXPECT_TRUE(switched()) << "soloUnaVez " << c.soloUnaVez;
    EXPECT_TRUE(trigger->yaSeActivo);
    restore();
    walkThrough("Player");
    EXPECT_EQ(switched(), c.switchedAgain) << "soloUnaVez " << c.soloUnaVez;
  }
}

TEST_F(TriggerGestor, OnlyThePlayerSetsItOff) {
  trigger->objetosAActivar = off;
  walkThrough("Enemy");
  EXPECT_FALSE(off[0]->activeSelf());
  EXPECT_FALSE(trigger->yaSeActivo);
}

TEST_F(TriggerGestor, EmptyListsAndMissingObjectsAreSkipped) {
  walkThrough("Player");  // both lists empty
  EXPECT_TRUE(trigger->yaSeActivo);
  ink::Ref<ink::GameObject> gone(&ink::GameObject::create("Gone"));
  ink::destroy(*gone);
  steps(1);
  // The walk with empty lists has already set yaSeActivo, so in once-only mode the second walk
  // would switch nothing.
  trigger->soloUnaVez = false;
  trigger->objetosAActivar = {gone, off[0], nullptr, off[1]};
  trigger->objetosADesactivar = {nullptr, on[0], gone, on[1]};
  walkThrough("Player");
  EXPECT_TRUE(switched());
}

}  // namespace
