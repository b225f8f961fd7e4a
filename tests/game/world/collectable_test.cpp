// Chapter collectables: counted once activated, then gone or spinning on their display spot.
#include <gtest/gtest.h>

#include "engine/math/mathf.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/world/chapter_collectable.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

// Checks what a use does to a chapter collectable, with and without a chapter record and with and
// without a display spot. The item() helper builds a shelf around one inactive collectable and
// hooks its use event to a shared counter; a test then wakes the item, through Activate(record) or
// plain SetActive, uses it and steps the physics. SetUp makes a new record before each test, so
// Collected starts at zero. An item without a spot is destroyed during a later step, so its
// survival is read through an ink::Ref.
class CollectableTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    record = std::make_shared<ChapterManager>(Chapters::ONE);
    record->AddCollectables(6);
  }
  // An inactive item (as the chapters place them) with its spinner, on a shelf with a display spot or not.
  ChapterCollectable& item(bool withSpot) {
    nlohmann::json collectable = {{"type", "ChapterCollectable"},
                                  {"m_Active", false},
                                  {"m_CollectedAnimator", {{"ref", "#spinner"}}}};
    if (withSpot) collectable["m_CollectedLocation"] = {{"ref", "#spot"}};
    nlohmann::json shelf = {{"name", "Shelf"},
                            {"children",
                             {{{"name", "Display Spot"}, {"id", "spot"}, {"position", {3, 1.2, 2}}, {"rotation", {0, 90, 0}}},
                              {{"name", "Gear"},
                               {"components", {collectable, {{"type", "BoxCollider"}}}},
                               {"children", {part("Spinner", {0, 0, 0}, "spinner")}}}}}};
    ink::GameObject& root = build(shelf);
    ChapterCollectable* found = root.getComponentInChildren<ChapterCollectable>();
    uses.Watch(found->OnInteracted);
    return *found;
  }
  // The angle is local, so the 90 degree yaw the item takes over from its spot does not enter into
  // it.
  static float spin(const ChapterCollectable& c) {
    return c.transform().getComponentInChildren<ink::MeshRenderer>()->transform().localEulerAngles().z;
  }
  std::shared_ptr<ChapterManager> record;
  EventCounter<Interactable> uses;
};

TEST_F(CollectableTest, UsedBeforeActivationItCountsNothingButStillGoesToItsSpotOrVanishes) {
  for (bool withSpot : {true, false}) {
    ChapterCollectable& c = item(withSpot);
    // The plain reference dangles once the item is destroyed; the Ref turns false instead and can
    // still be asked.
    ink::Ref<ChapterCollectable> alive(&c);
    c.Interact();
    EXPECT_EQ(uses.count, 0) << "an inactive item cannot be used";
    c.SetActive(true);  // a script waking it without a chapter record
    c.Interact();
    physicsSteps(1);
    EXPECT_EQ(record->Collected, 0);
    EXPECT_EQ(static_cast<bool>(alive), withSpot);
    // Both rounds share one counter, and the use after SetActive(true) has raised it, so the next
    // round's check for zero needs this reset.
    uses.count = 0;
  }
}

TEST_F(CollectableTest, AnActivatedItemCountsOnceVanishesAndStillReportsItsUse) {
  ChapterCollectable& c = item(false);
  ink::Ref<ChapterCollectable> alive(&c);
  c.Activate(record);
  EXPECT_TRUE(c.isActive());
  c.Interact();
  EXPECT_EQ(uses.count, 1) << "OnInteracted after the item disposed itself";
  EXPECT_EQ(record->Collected, 1);
  // Must be read before the next step, which destroys the item and leaves c dangling.
  EXPECT_TRUE(c.IsDisposed);
  physicsSteps(1);
  EXPECT_FALSE(alive);
}

TEST_F(CollectableTest, OnItsSpotTheItemSpinsOneTurnEveryFiveSecondsAndCannotBeUsedAgain) {
  ChapterCollectable& c = item(true);
  c.Activate(record);
  c.Interact();
  c.Interact();
  EXPECT_EQ(record->Collected, 1) << "collecting makes it inactive";
  EXPECT_TRUE(c.IsOnDisplay());
  EXPECT_LT(glm::distance(c.transform().position(), glm::vec3(3, 1.2f, 2)), 1e-4f);
  EXPECT_NEAR(ink::quat::angle(c.transform().rotation(), ink::quat::euler(0, 90, 0)), 0.0f, 0.01f);
  physicsSteps(63);  // 1.25 s of the 5 s turn, with the first frame's start
  EXPECT_NEAR(spin(c), 90.0f, 2.0f);
  // 250 steps of 0.02 s are 5 s, one whole turn of 360 degrees, so the expected angle is the same.
  physicsSteps(250);
  EXPECT_NEAR(spin(c), 90.0f, 2.0f) << "a full turn later it is back where it was";
}

}  // namespace
