// A character's head turns to the player, upright, from the start or once activated.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/math/mathf.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/data_value.hpp"
#include "engine/scene/field_context.hpp"
#include "game/player/character_head_controller.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

class CharacterHeadTest : public PlayerTest {
 protected:
  // A character at the room's far side whose head waits or looks from the start.
  ink::Transform& character(bool onAwake) {
    ink::GameObject& body = ink::GameObject::create("Character");
    body.transform().setPosition({2.0f, 0.0f, 3.0f});
    ink::GameObject& head = ink::GameObject::create("Head");
    head.transform().setParent(&body.transform(), false);
    head.transform().setLocalPosition({0, 1.6f, 0});
    controller = &body.addComponent<CharacterHeadController>();
    setHead(*controller, head.transform(), onAwake);
    physicsSteps(2);
    return head.transform();
  }
  // Configures the controller as a scene file would: the head by reference, looking from the start or not.
  static void setHead(CharacterHeadController& c, ink::Transform& head, bool onAwake) {
    const nlohmann::json fields = {{"m_Head", {{"ref", "Head"}}}, {"m_OnAwake", onAwake}};
    ink::LoadContext ctx("test");
    ink::ComponentRegistry::instance().find("CharacterHeadController")->readFields(c, ink::DataValue(fields), ctx);
    for (auto& pending : ctx.pendingReferences()) pending.resolve(&head.gameObject(), pending.component);
    c.Init();
  }
  // How far the head's forward is from the direction to the player's position, in degrees.
  float offAim(ink::Transform& head) {
    return ink::math::angle(head.forward(), player().node().position() - head.position());
  }
  CharacterHeadController* controller = nullptr;
};

TEST_F(CharacterHeadTest, TheHeadTurnsToThePlayerOnlyOnceActivatedAndStaysUpright) {
  startChapter();
  ink::Transform& head = character(false);
  EXPECT_GT(offAim(head), 5.0f);
  controller->Activate();
  physicsSteps(1);
  EXPECT_LT(offAim(head), 0.5f);
  EXPECT_NEAR(head.localEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
