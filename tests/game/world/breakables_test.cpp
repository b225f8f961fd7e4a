// Breakables without the axe: planks broken by walking into their triggers, the shattered axe, and pieces pushed
// once however many colliders they have.
#include <gtest/gtest.h>

#include "engine/math/mathf.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/broken_weapon.hpp"
#include "game/world/event_trigger.hpp"
#include "game/world/plank_break_controller.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace {

class BreakablesTest : public WorldTest {
 protected:
  Breakable& plank(const std::string& name, const glm::vec3& at) {
    // The quarter turn about x lays the plank down, and the name is what the walkway's references
    // look it up by.
    ink::GameObject& object = spawn("GamePlay/Props/Breakables/Plank", at, {90, 0, 0});
    object.setName(name);
    return *object.getComponent<Breakable>();
  }
  EventTrigger& trigger(const std::string& name, const glm::vec3& at) {
    ink::GameObject& object = spawn("GamePlay/Triggers/EventTrigger", at);
    object.setName(name);
    return *object.getComponent<EventTrigger>();
  }
  ink::GameObject& marker(const std::string& name, const glm::vec3& at) {
    ink::GameObject& object = ink::GameObject::create(name);
    object.transform().setPosition(at);
    return object;
  }
};

TEST_F(BreakablesTest, WalkInPlanksBreakOnceEachFromTheirBreakPosition) {
  plank("Floor Plank", {2.0f, 0.05f, 1.0f});
  // This plank and its trigger are not given to the walkway below, so walking there must change
  // nothing in its count.
  plank("Far Plank", {-2.0f, 0.05f, 1.0f});
  trigger("Plank Trigger", {2.0f, 1.0f, 1.0f});
  trigger("Far Trigger", {-2.0f, 1.0f, 1.0f});
  marker("Plank Sound", {2.0f, 0.0f, 1.5f});
  marker("Plank Blow", {2.0f, -1.0f, 1.0f});
  ink::GameObject& object = ink::GameObject::create("Walkway");
  // The object is kept inactive while the component is added and switched on afterwards, so it
  // wakes with its planks already described.
  object.setActive(false);
  // One entry ties together four objects by name: the trigger to walk into, where the crack is
  // heard, where the blow comes from and the plank it hits.
  auto& walkway = add<PlankBreakController>(object, {{"m_Planks", {{{"BreakTrigger", {{"ref", "Plank Trigger"}}},
                                                                     {"AudioPosition", {{"ref", "Plank Sound"}}},
                                                                     {"BreakPosition", {{"ref", "Plank Blow"}}},
                                                                     {"BreakablePlank", {{"ref", "Floor Plank"}}}}}}});
  object.setActive(true);
  Breakable& floorPlank = *ink::GameObject::find("Floor Plank")->getComponent<Breakable>();
  const float health = floorPlank.CurrentHealth();
  ASSERT_EQ(health, 3.0f);
  // Placing the player inside the trigger stands in for walking into it. One blow takes 1 off the
  // plank's health, from 3 to 2.
  placePlayer({2.0f, 0.95f, 1.0f});
  physicsSteps(2);
  EXPECT_EQ(walkway.BrokenPlankCount(), 1);
  EXPECT_EQ(floorPlank.CurrentHealth(), 2.0f);
  const auto crack = voices("SFX_Axe_Wood_Hit_Crack_09");
  ASSERT_EQ(crack.size(), 1u);
  // The sound comes from its own marker at z = 1.5, not from the plank at z = 1.
  EXPECT_EQ(crack[0]->WorldPosition(), glm::vec3(2.0f, 0.0f, 1.5f));
  // The player visits the unlisted trigger and then enters the first one again. Neither may strike
  // the plank a second time, so the count stays at 1 and the health at 2.
  placePlayer({-2.0f, 0.95f, 1.0f});
  physicsSteps(3);
  placePlayer({2.0f, 0.95f, 1.0f});
  physicsSteps(3);
  EXPECT_EQ(walkway.BrokenPlankCount(), 1) << "its trigger has fired; another trigger is none of its business";
  EXPECT_EQ(floorPlank.CurrentHealth(), 2.0f);
}

TEST_F(BreakablesTest, APieceWithTwoCollidersIsPushedOnce) {
  ink::GameObject& holder = cube("Crate", {0.0f, 1.0f, 0.0f});
  ink::GameObject& pieces = ink::GameObject::create("Pieces");
  // The pieces wait inactive under the crate until it breaks.
  pieces.setActive(false);
  pieces.transform().setParent(&holder.transform(), false);
  ink::GameObject& piece = ink::GameObject::create("Lid");
  piece.transform().setParent(&pieces.transform(), false);
  // Without gravity, the velocity measured later comes from the push alone.
  piece.addComponent<ink::Rigidbody>().setUseGravity(false);
  // Two colliders on one body mean that a search by collider can find the same piece twice; the
  // push must still be given once.
  piece.addComponent<ink::BoxCollider>();
  piece.addComponent<ink::SphereCollider>();
  Breakable& crate = add<Breakable>(holder);
  crate.BrokenObject = ink::Ref<ink::GameObject>(&pieces);
  holder.setActive(true);
  // The blow is at the origin, one unit below the crate, so the lid is thrown upwards.
  crate.Destroy({0.0f, 0.0f, 0.0f});
  physicsSteps(1);
  const glm::vec3 v = piece.getComponent<ink::Rigidbody>()->velocity();
  // 1500 for one step of 0.02 s on a unit mass, less the falloff over the distance to the blow.
  EXPECT_GT(v.y, 10.0f);
  // A single push gives at most 1500 × 0.02 = 30, and the falloff keeps it below that; a second
  // push would double the speed.
  EXPECT_LT(glm::length(v), 30.0f);
  // A broken piece is let go from its parent, so it moves on its own in the world.
  EXPECT_EQ(piece.transform().parent(), nullptr);
}

TEST_F(BreakablesTest, TheShatteredAxeStartsWhereTheAxeWasAndItsPiecesFlyApart) {
  ink::GameObject& holder = ink::GameObject::create("Held Axe");
  // The holder is turned as well as moved, so the check below fails if only its position is
  // copied.
  holder.transform().setPositionAndRotation({1.0f, 1.5f, 0.5f}, ink::quat::euler(0.0f, 90.0f, 0.0f));
  ink::GameObject& effect = spawn("GamePlay/Weapons/BrokenAxe", {0.0f, 0.0f, 0.0f});
  // The reference is kept to see later that the effect is gone, which it shows by comparing equal
  // to null.
  ink::Ref<BrokenWeapon> breaking(effect.getComponent<BrokenWeapon>());
  std::vector<ink::Rigidbody*> pieces;
  // The bodies are gathered before the break, because afterwards they are no longer children of
  // the effect.
  for (ink::Transform* child : effect.transform().children()) pieces.push_back(child->gameObject().getComponent<ink::Rigidbody>());
  ASSERT_EQ(pieces.size(), 5u);
  // The handle's offset is taken before the break too. Carried through the holder's transform, it
  // gives the place where the handle must appear.
  const glm::vec3 handleOffset = pieces[0]->transform().localPosition();
  // The blow is 5 units above the holder, at 6.5 against 1.5, so the pieces are driven downwards.
  breaking->Break(holder.transform(), {1.0f, 6.5f, 0.5f});
  EXPECT_LT(glm::distance(pieces[0]->transform().position(), holder.transform().transformPoint(handleOffset)), 1e-4f);
  physicsSteps(2);
  // The effect removes itself while its pieces live on, having been detached first; destroying it
  // with them still attached would take them along.
  EXPECT_EQ(breaking, nullptr);
  for (ink::Rigidbody* piece : pieces) {
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_LT(piece->velocity().y, -1.0f) << "pushed down, away from the blow above";
  }
}

}  // namespace
