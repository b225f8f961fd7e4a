// The axe: its pickup, the swing's timeline, one hit per swing on the aimed plank, cutouts that shatter and come
// back unseen, and what happens when the weapon goes mid-swing.
#include <gtest/gtest.h>

#include "engine/core/layers.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/hud/main_crosshair_controller.hpp"
#include "game/world/breakable_cutout.hpp"
#include "game/world/melee_killable.hpp"
#include "game/world/melee_weapon.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace {

// Stands in for a Searcher: one blow kills it.
class Struck : public ink::Behaviour, public MeleeKillable {
 public:
  int kills = 0;
  void Kill() override { ++kills; }
};

class WeaponTest : public WorldTest {
 protected:
  // The axe lying ahead of the player, picked up with E; the player is then free to swing it.
  MeleeWeapon& pickUpAxe() {
    // The player stands at z -2.5 looking along +Z, so the axe lies 1.3 ahead.
    ink::GameObject& axe = spawn("GamePlay/Weapons/Axe", {0.0f, 1.2f, -1.2f});
    physicsSteps(1);
    script->tap("e");
    physicsSteps(3);
    // The fixture leaves the player locked, and a locked player does not swing.
    player().Unlock();
    return *axe.getComponent<MeleeWeapon>();
  }
  Breakable& plank(const glm::vec3& at) { return *spawn("GamePlay/Props/Breakables/Plank", at).getComponent<Breakable>(); }
  // One attack press, then the whole swing.
  void swing() {
    script->tap("mouse 0");
    // 45 steps cover about 0.9 s, just past the 0.84 s at which the next attack is allowed, so
    // swings can follow one another directly.
    physicsSteps(45);
  }
};

TEST_F(WeaponTest, ThePickupPutsTheAxeInHandAndEquipsItAtTheEndOfTheFrame) {
  ink::GameObject& axe = spawn("GamePlay/Weapons/Axe", {0.0f, 1.2f, -1.2f});
  MeleeWeapon& weapon = *axe.getComponent<MeleeWeapon>();
  // Held as a Ref because the pickup component is destroyed a frame later, and the check at the
  // end needs to see it turn null.
  ink::Ref<Interactable> pickup(weapon.Interaction);
  physicsSteps(1);
  script->tap("e");
  physicsSteps(1);
  EXPECT_EQ(axe.transform().parent(), player().WeaponParent());
  EXPECT_LT(glm::length(axe.transform().localPosition()), 1e-5f);
  EXPECT_LT(ink::quat::angle(axe.transform().localRotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
  EXPECT_EQ(player().WeaponObject.get(), &axe);
  EXPECT_TRUE(weapon.IsEquipped());
  EXPECT_TRUE(player().Interaction().HasWeapon);
  // Kinematic and without gravity, the body follows the hand and does not fall out of it.
  EXPECT_TRUE(axe.getComponent<ink::Rigidbody>()->isKinematic());
  EXPECT_FALSE(axe.getComponent<ink::Rigidbody>()->useGravity());
  const int weaponLayer = ink::layers::nameToLayer("Weapon");
  ink::Transform& model = *axe.transform().find("Model");
  EXPECT_EQ(model.gameObject().layer(), weaponLayer);
  // The layer must reach the model's children too, not just the model node.
  for (ink::Transform* part : model.children()) EXPECT_EQ(part->gameObject().layer(), weaponLayer) << part->name();
  const auto equip = voices("SFX_Axe_Equip_01");
  ASSERT_EQ(equip.size(), 1u);
  EXPECT_FLOAT_EQ(equip[0]->Source->volume(), 0.6f);
  EXPECT_EQ(equip[0]->Source->priority(), 138);
  EXPECT_FLOAT_EQ(equip[0]->Source->pitch(), 0.95f);
  physicsSteps(1);
  EXPECT_EQ(pickup, nullptr) << "the pickup is gone";
  EXPECT_NE(hub().Crosshair(), nullptr);
}

TEST_F(WeaponTest, WithoutAPlayerThePickupSaysSoOnceAndNothingMoves) {
  ink::GameObject& axe = spawn("GamePlay/Weapons/Axe", {0.0f, 1.2f, -1.2f});
  MeleeWeapon& weapon = *axe.getComponent<MeleeWeapon>();
  // With no player in the hub the pickup has nobody to go to. Two uses must still give a single
  // error and leave the axe unparented and unmoved.
  hub().Player.reset();
  weapon.Interaction->Interact();
  weapon.Interaction->Interact();
  physicsSteps(2);
  EXPECT_EQ(log.count(ink::LogLevel::Error), 1);
  EXPECT_EQ(axe.transform().parent(), nullptr);
  EXPECT_EQ(axe.transform().position(), glm::vec3(0.0f, 1.2f, -1.2f));
  EXPECT_FALSE(weapon.IsEquipped());
}

TEST_F(WeaponTest, ASwingOpensItsHitWindowFromAnEighthToAThirdOfASecondAndAllowsTheNextAfterIt) {
  MeleeWeapon& axe = pickUpAxe();
  look(90.0f);  // at the wall: nothing to hit
  physicsSteps(1);
  struct Moment {
    float at;
    bool canHit, canAttack;
  };
  // Each pair of moments brackets one edge: the hit window opens between 0.10 and 0.14, closes
  // between 0.30 and 0.34, and the next attack is allowed between 0.80 and 0.84.
  const Moment timeline[] = {{0.10f, false, false}, {0.14f, true, false}, {0.30f, true, false},
                             {0.34f, false, false}, {0.80f, false, false}, {0.84f, false, true}};
  script->tap("mouse 0");
  float t = -kDt;  // the press is read in the first frame
  for (const Moment& m : timeline) {
    // The small margin keeps rounding in the summed time from adding a step beyond the moment
    // wanted.
    while (t + 1e-4f < m.at) {
      physicsSteps(1);
      t += kDt;
      // Presses during the swing must not restart it. They end at 0.6 s, before attacking is
      // allowed again, so none can start a second swing.
      if (t > 0.05f && t < 0.6f && (static_cast<int>(t / kDt) % 5 == 0)) script->tap("mouse 0");  // ignored presses
    }
    EXPECT_EQ(axe.CanHit(), m.canHit) << "at " << m.at;
    // The sound is checked only early on: absent before the window opens, present once it has.
    if (m.at < 0.2f) {
      EXPECT_EQ(voices("SFX_Axe_Swing").size(), m.canHit ? 1u : 0u) << "the swing sound at " << m.at;
    }
    EXPECT_EQ(axe.CanAttack(), m.canAttack) << "at " << m.at;
  }
  EXPECT_LT(glm::length(axe.transform().localPosition()), 1e-3f);
}

TEST_F(WeaponTest, OnlyTheAimedPlankIsHitOncePerSwingAndTheThirdHitBurstsIt) {
  pickUpAxe();
  // At head height and straight ahead, this plank lies on the player's line of sight, while the
  // other stands 0.55 to the side within reach of the blade.
  Breakable& aimed = plank({0.0f, kHeadHeight, -1.3f});
  Breakable& beside = plank({0.55f, 1.3f, -1.75f});
  beside.transform().setEulerAngles({0, 90, 0});
  EventCounter<Breakable> broken;
  broken.Watch(aimed.OnBroken);
  ink::Ref<Breakable> alive(&aimed);
  physicsSteps(2);
  script->tap("mouse 0");
  // Twelve steps end inside the hit window, soon enough to catch the hit sound; the 33 after them
  // complete the usual 45.
  physicsSteps(12);
  EXPECT_EQ(voices("SFX_Axe_Wood_Hit").size(), 1u);
  physicsSteps(33);
  EXPECT_FLOAT_EQ(aimed.CurrentHealth(), 2.0f);
  EXPECT_FLOAT_EQ(beside.CurrentHealth(), 3.0f) << "the blade touched it, but it was not aimed at";
  EXPECT_EQ(aimed.getComponentInChildren<ink::MeshRenderer>()->sharedMaterial()->path(),
            "Materials/Studio/PlankCracked1");
  EXPECT_FALSE(aimed.transform().find("Splinters")->gameObject().activeSelf());
  swing();
  EXPECT_FLOAT_EQ(aimed.CurrentHealth(), 1.0f);
  // The splinters appear with the second hit, not the first.
  EXPECT_TRUE(aimed.transform().find("Splinters")->gameObject().activeSelf());
  EXPECT_EQ(aimed.getComponentInChildren<ink::MeshRenderer>()->sharedMaterial()->path(),
            "Materials/Studio/PlankCracked2");
  ink::Transform* pieces = aimed.transform().find("Broken");
  // The bodies are collected before the last blow, because afterwards the plank is gone and its
  // pieces have no parent to be found through.
  std::vector<ink::Rigidbody*> bodies;
  for (ink::Transform* piece : pieces->children()) bodies.push_back(piece->gameObject().getComponent<ink::Rigidbody>());
  script->tap("mouse 0");
  physicsSteps(12);
  EXPECT_EQ(broken.count, 1);
  EXPECT_EQ(voices("SFX_Axe_Wood_Break").size(), 1u);
  EXPECT_EQ(alive, nullptr) << "the plank itself is gone";
  for (ink::Rigidbody* body : bodies) {
    EXPECT_EQ(body->transform().parent(), nullptr) << "pieces stay behind";
    // The player faces +Z, so away from the blow means a positive z speed.
    EXPECT_GT(body->velocity().z, 0.5f) << "pushed away from the blow";
  }
  // One lifted piece among the first three is enough.
  EXPECT_GT(std::max({bodies[0]->velocity().y, bodies[1]->velocity().y, bodies[2]->velocity().y}), 0.5f)
      << "and lifted";
}

TEST_F(WeaponTest, ACutoutShattersAndComesBackOnlyOnceNoCameraSeesAnyOfIt) {
  pickUpAxe();
  ink::GameObject& root = spawn("GamePlay/Props/Breakables/Cutout", {0.0f, 0.0f, -1.3f}, {0, 180, 0});
  BreakableCutout& cutout = *root.getComponent<BreakableCutout>();
  ASSERT_EQ(cutout.Pieces().size(), 6u);
  std::vector<glm::vec3> origins;
  // The places are recorded before the blow, to compare with once the cutout is whole again.
  for (const auto& piece : cutout.Pieces()) origins.push_back(piece.Rigidbody->transform().position());
  physicsSteps(2);
  swing();
  ASSERT_TRUE(cutout.IsBroken());
  EXPECT_EQ(voices("SFX_Dapplo_Cutout_Impact_01").size(), 1u);
  // The figure is hidden by its layer; its node is not looked up as inactive.
  EXPECT_EQ(root.transform().find("Figure")->gameObject().layer(), ink::layers::nameToLayer("Invisible"));
  physicsSteps(60);
  EXPECT_TRUE(cutout.IsBroken()) << "the pieces are in view";
  // Turning right round takes every piece out of view, and the cutout may then restore itself.
  look(180.0f);
  physicsSteps(2);
  EXPECT_FALSE(cutout.IsBroken());
  EXPECT_EQ(root.transform().find("Figure")->gameObject().layer(), ink::layers::kDefault);
  EXPECT_FALSE(root.transform().find("Broken")->gameObject().activeSelf());
  for (std::size_t i = 0; i < origins.size(); ++i) {
    const ink::Transform& piece = cutout.Pieces()[i].Rigidbody->transform();
    EXPECT_LT(glm::distance(piece.position(), origins[i]), 1e-4f);
    EXPECT_LT(ink::quat::angle(piece.rotation(), root.transform().rotation()), 1e-3f) << "not jumbled";
  }
}

TEST_F(WeaponTest, ABlowKillsWhatItKillsOutrightWithTheHitSound) {
  pickUpAxe();
  // The cube spans x 0.05 to 0.55, so the line of sight at x 0 passes beside it. Unlike a plank,
  // it is struck without being aimed at.
  ink::GameObject& body = cube("Searcher", {0.3f, 1.4f, -1.4f});
  Struck& searcher = body.addComponent<Struck>();
  body.setActive(true);
  physicsSteps(2);
  swing();
  EXPECT_EQ(searcher.kills, 1) << "one hit per swing";
  swing();
  EXPECT_EQ(searcher.kills, 2);
  // This third swing is cut short while its hit sound still plays; one voice shows that the
  // earlier ones have ended.
  script->tap("mouse 0");
  physicsSteps(12);
  EXPECT_EQ(voices("SFX_Axe_Hit_01").size(), 1u);
}

TEST_F(WeaponTest, ALockedPlayerDoesNotSwing) {
  MeleeWeapon& axe = pickUpAxe();
  player().Lock();
  script->tap("mouse 0");
  physicsSteps(10);
  // The press is dropped and not merely delayed: no swing has begun, so attacking is still
  // allowed.
  EXPECT_TRUE(axe.CanAttack());
  EXPECT_TRUE(voices("SFX_Axe_Swing").empty());
}

TEST_F(WeaponTest, AWeaponDestroyedMidSwingTakesItsSwingWithIt) {
  MeleeWeapon& axe = pickUpAxe();
  script->tap("mouse 0");
  // Eight steps put the swing at about 0.14 s, just inside the hit window.
  physicsSteps(8);
  ASSERT_TRUE(axe.CanHit());
  ink::destroy(axe.gameObject());
  player().UnEquipWeapon();
  // Runs past the time the swing would have ended, so anything left of it would act on the
  // destroyed axe here.
  physicsSteps(60);
  EXPECT_EQ(player().WeaponObject, nullptr);
}

}  // namespace
