// Focus, use and highlight of interactables through the player's interaction ray, with scripted keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/interactable.hpp"
#include "tests/game/world/world_fixture.hpp"

namespace {

// Tests how the player's view gives the focus to an interactable, how keys then use it, and how
// highlight and flashes colour it. The ahead() helper puts a cube in the line of sight and counts
// its uses; the tests then turn the player with look(), tap keys and step the physics, because
// focus and input are only worked out as time advances. Colours are read from the item's own
// renderer and compared with the shared wall material, which must stay unchanged. This matcher
// compares colours within 1e-4, since tweened values rarely land exactly.
MATCHER_P(NearColor, expected, "") { return glm::distance(arg, expected) < 1e-4f; }

// An item that goes away as it is used, as picked-up things do.
class SelfDisposingItem : public Interactable {
 protected:
  // The use ends with the item already disposed, and OnInteracted must still reach its subscribers
  // after that.
  void OnInteract() override { Dispose(); }
};

class InteractableTest : public WorldTest {
 protected:
  // A cube straight ahead of the player's eyes, `distance` away.
  template <class T = Interactable>
  T& ahead(float distance, const nlohmann::json& fields = nlohmann::json::object()) {
    // The eyes are at z = -2.5, so a distance of 2 puts the cube at z = -0.5; a negative distance
    // puts it behind a player who faces forward.
    ink::GameObject& object = cube("Lever", {0.0f, kHeadHeight, -2.5f + distance});
    T& item = add<T>(object, fields);
    object.setActive(true);
    // The interaction ray asks the physics world, which has to learn the new collider's place
    // before the ray can hit it.
    ink::PhysicsWorld::current().syncTransforms();
    uses.Watch(item.OnInteracted);
    return item;
  }
  // Looks up the material the renderer holds at the moment of the call, so it must be called anew
  // after a highlight may have changed it.
  static ink::Material& own(Interactable& item) { return *item.getComponent<ink::MeshRenderer>()->sharedMaterial(); }
  InteractableInputController& input() { return player().Interaction(); }
  EventCounter<Interactable> uses;
};

TEST_F(InteractableTest, UsesCountByInputKindAndInteractableState) {
  struct Case {
    const char* what;
    nlohmann::json fields;
    bool active, weapon;
    const char* key;
    int taps, expected;
  };
  const Case cases[] = {
      {"E uses a repeatable one every time", {}, true, false, "e", 3, 3},
      {"a single-use one is used once", {{"m_EnableSingleInteraction", true}}, true, false, "e", 3, 1},
      {"an inactive one is never used", {}, false, false, "e", 2, 0},
      {"without a weapon the attack button uses it", {}, true, false, "mouse 0", 2, 2},
      {"with a weapon the attack button belongs to the weapon", {}, true, true, "mouse 0", 2, 0},
      {"with a weapon E still uses it", {}, true, true, "e", 2, 2},
  };
  for (const Case& c : cases) {
    Interactable& item = ahead(2.0f, c.fields);
    item.SetActive(c.active);
    // The player outlives each row, so the weapon is set both ways and not only when a row needs
    // one.
    c.weapon ? player().EquipWeapon() : player().UnEquipWeapon();
    physicsSteps(2);
    for (int i = 0; i < c.taps; ++i) {
      script->tap(c.key);
      physicsSteps(3);
    }
    EXPECT_EQ(uses.count, c.expected) << c.what;
    EXPECT_EQ(input().Interactable(), &item) << c.what << ": an inactive one still takes the focus";
    // Only a single-use item remembers that it was used; a repeatable one reports false even after
    // three uses.
    EXPECT_EQ(item.isInteracted(), c.fields.contains("m_EnableSingleInteraction") && c.expected > 0) << c.what;
    ink::destroy(item.gameObject());
    // The next cube takes the same place, so the destroyed one must first be gone from the ray and
    // from the focus.
    physicsSteps(2);
    uses.count = 0;
  }
}

TEST_F(InteractableTest, HoldingEUsesOnlyOnTheFrameOfThePress) {
  ahead(2.0f);
  physicsSteps(1);
  script->press("e");
  // The key stays down for 30 steps, over half a second, and still gives a single use.
  physicsSteps(30);
  script->release("e");
  physicsSteps(1);
  EXPECT_EQ(uses.count, 1);
}

TEST_F(InteractableTest, TheFocusLightsTheOwnInstanceAndLookingAwayPutsItBack) {
  Interactable& item = ahead(3.0f);
  Interactable& other = ahead(3.0f);  // a second prop sharing the same asset
  // Both cubes were made on the same spot; this one moves 3 units aside so that the ray can only
  // meet the first.
  other.gameObject().transform().setPosition({3.0f, kHeadHeight, 0.5f});
  ink::PhysicsWorld::current().syncTransforms();
  const glm::vec4 original = wall->color();
  const glm::vec4 yellow = item.HighlightColor();
  frames(1, 0.0125);  // focus gained: the 0.25 s tweens start with this frame
  ASSERT_TRUE(item.isHighlighted());
  frames(9, 0.0125);  // 0.125 s in: out-quad is three quarters of the way
  // Ten frames of 0.0125 s are half of the 0.25 s tween, and out-quad gives 1 - 0.5 * 0.5 = 0.75.
  // The colour and the strength run side by side, so both have covered three quarters.
  EXPECT_NEAR(own(item).color().b, original.b + 0.75f * (yellow.b - original.b), 1e-3f);
  EXPECT_NEAR(own(item).getFloat("_HighlightStrength"), 0.75f, 1e-3f);
  frames(10, 0.0125);
  EXPECT_THAT(own(item).color(), NearColor(yellow));
  EXPECT_EQ(own(item).getColor("_HighlightColor"), yellow);
  EXPECT_FLOAT_EQ(own(item).getFloat("_HighlightStrength"), 1.0f);
  EXPECT_EQ(wall->color(), original) << "the shared asset is untouched";
  EXPECT_EQ(own(other).color(), original) << "so is every other prop drawn with it";

  look(90.0f);
  // 14 steps are 0.28 s, enough for the 0.25 s tween back to finish.
  physicsSteps(14);
  EXPECT_FALSE(item.isHighlighted());
  EXPECT_EQ(input().Interactable(), nullptr);
  EXPECT_THAT(own(item).color(), NearColor(original));
  EXPECT_FLOAT_EQ(own(item).getFloat("_HighlightStrength"), 0.0f);
}

TEST_F(InteractableTest, SwitchingOffWhileLitPutsTheColoursBack) {
  Interactable& item = ahead(2.0f);
  physicsSteps(14);
  item.SetActive(false);
  physicsSteps(14);
  EXPECT_FALSE(item.isHighlighted());
  EXPECT_THAT(own(item).color(), NearColor(wall->color()));
  script->tap("e");
  physicsSteps(2);
  EXPECT_EQ(uses.count, 0);
  // The player has not looked away, and an inactive item keeps the focus, so switching it on is
  // enough to light it again.
  item.SetActive(true);
  physicsSteps(2);
  EXPECT_TRUE(item.isHighlighted()) << "the focus lights it again once active";
}

TEST_F(InteractableTest, AnItemThatDisposesItselfStillTellsItsSubscribersAndTheFocusLetsGo) {
  // No reference is kept, because the item is destroyed during the steps that follow its use.
  ahead<SelfDisposingItem>(2.0f);
  physicsSteps(1);
  script->tap("e");
  physicsSteps(1);
  EXPECT_EQ(uses.count, 1);
  physicsSteps(3);
  EXPECT_EQ(input().Interactable(), nullptr);
  script->tap("e");
  physicsSteps(2);
  EXPECT_EQ(uses.count, 1);
}

TEST_F(InteractableTest, AFocusDestroyedByAScriptIsDroppedWithoutCalls) {
  Interactable& item = ahead(2.0f);
  physicsSteps(2);
  ASSERT_EQ(input().Interactable(), &item);
  ink::destroy(item.gameObject());
  physicsSteps(1);
  EXPECT_EQ(input().Interactable(), nullptr);
  // With no focus left, both calls must return without touching the destroyed item.
  input().Interact();
  input().ExitInteraction();
  EXPECT_EQ(uses.count, 0);
}

TEST_F(InteractableTest, NeverUsedItemsFlashEveryFewSecondsOnlyWhenThePlayerIsNear) {
  look(180.0f);  // facing away: nothing is focused
  Interactable& near = ahead(-4.0f);
  // With the player turned round, ahead(-4) creates the cubes in view, so each is moved behind the
  // player before a step can focus it. This one ends up about 3.2 units away.
  near.gameObject().transform().setPosition({2.0f, kHeadHeight, 0.0f});
  Interactable& far = ahead(-4.0f);
  far.gameObject().transform().setPosition({0.0f, kHeadHeight, 13.0f});  // 15.5 away
  // A flash rises and falls between two checks, so the strength is sampled after each step and its
  // peak is kept.
  auto brightest = [this](Interactable& item, int steps) {
    float top = 0.0f;
    for (int i = 0; i < steps; ++i) {
      physicsSteps(1);
      top = std::max(top, own(item).getFloat("_HighlightStrength"));
    }
    return top;
  };
  // 255 steps are 5.1 s, just short of the 5.25 s wait; the 60 after them reach 6.3 s and take in
  // both flashes.
  EXPECT_FLOAT_EQ(brightest(near, 255), 0.0f) << "nothing before 5.25 s";
  EXPECT_NEAR(brightest(near, 60), 0.5f, 0.02f) << "two flashes to the flash colour's alpha";
  EXPECT_THAT(own(near).color(), NearColor(wall->color())) << "each flash ends on the recorded colour";
  EXPECT_FLOAT_EQ(brightest(far, 300), 0.0f);
  // 615 steps, or 12.3 s, have passed by now, so a timer that did not restart would read far more
  // than 5.25.
  EXPECT_LT(far.ShimmerTimer(), 5.25f) << "the far one's timer still restarts";

  look(0.0f);
  near.gameObject().transform().setPosition({0.0f, kHeadHeight, 0.0f});
  ink::PhysicsWorld::current().syncTransforms();
  script->tap("e");
  physicsSteps(20);
  look(180.0f);
  // The highlight needs 0.25 s to fade, and its strength would otherwise be taken for a flash. The
  // 600 steps after it cover 12 s, more than two waits.
  physicsSteps(15);
  EXPECT_FLOAT_EQ(brightest(near, 600), 0.0f) << "a used item no longer flashes";
}

TEST_F(InteractableTest, TheHighlightCutsARunningFlashShort) {
  look(180.0f);
  Interactable& item = ahead(-4.0f);
  item.gameObject().transform().setPosition({0.0f, kHeadHeight, 0.0f});
  // 266 steps are 5.32 s, only 0.07 s past the 5.25 s wait, so the flash is still under way when
  // the player turns to the item.
  physicsSteps(266);  // the flash has started
  ASSERT_GT(own(item).getFloat("_HighlightStrength"), 0.0f);
  look(0.0f);
  physicsSteps(40);
  EXPECT_THAT(own(item).color(), NearColor(item.HighlightColor())) << "no flash step paints over the highlight";
  EXPECT_FLOAT_EQ(own(item).getFloat("_HighlightStrength"), 1.0f);
}

}  // namespace
