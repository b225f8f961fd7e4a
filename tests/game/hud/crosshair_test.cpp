/*
 * Follows the crosshair dot through showing, hiding, killing and the player's setting, by reading
 * its colour alpha and active flag. Hiding keeps the controller and only deactivates the dot, so a
 * later show reuses it, while killing or showing with the setting off drops it. The hub's pointer
 * clears at once, but the object itself is gone only after a step.
 */
#include <gmock/gmock.h>

#include "game/hud/main_crosshair_controller.hpp"
#include "tests/game/hud/hud_fixture.hpp"

namespace {

class Crosshair : public HudTest {
 protected:
  // Goes through the hub's current controller, so call it only while Crosshair() is not null.
  ink::ui::Image& dot() { return *hub().Crosshair()->m_Crosshair; }
  float alpha() { return dot().color().a; }
  bool active() { return dot().gameObject().activeSelf(); }
};

TEST_F(Crosshair, FadesInToASoftDotAndOutToADeactivatedOneReusingOneController) {
  hub().ShowCrosshair();
  MainCrosshairController* crosshair = hub().Crosshair();
  ASSERT_NE(crosshair, nullptr);
  EXPECT_EQ(shownIn<MainCrosshairController>("CROSSHAIR").size(), 1u);
  EXPECT_TRUE(active());
  step(10);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 0.6f);
  // With the ten steps before, 22 steps outlast the fade, which rests at 0.6 and not at full
  // opacity.
  step(12);
  EXPECT_FLOAT_EQ(alpha(), 0.6f);

  hub().HideCrosshair();
  step(5);
  hub().HideCrosshair();  // a second hide restarts the fade from where it was and still ends hidden
  EXPECT_TRUE(active());
  step(22);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(active());

  hub().ShowCrosshair();
  EXPECT_EQ(hub().Crosshair(), crosshair);
  EXPECT_TRUE(active());
  step(22);
  EXPECT_FLOAT_EQ(alpha(), 0.6f);
  EXPECT_EQ(shownIn<MainCrosshairController>("CROSSHAIR").size(), 1u);
}

TEST_F(Crosshair, ShowingWithTheSettingOffRemovesAnyCrosshairAndHidingThenLeavesItAlone) {
  hub().ShowCrosshair();
  step(22);
  // The reference turns false once the controller is destroyed, which a raw pointer could not
  // show.
  ink::Ref<MainCrosshairController> old(hub().Crosshair());
  hub().PlayerSettings->Crosshair = false;
  hub().HideCrosshair();
  step();
  EXPECT_FLOAT_EQ(old->m_Crosshair->color().a, 0.6f);  // the setting off: hiding is not this call's business
  hub().ShowCrosshair();
  EXPECT_EQ(hub().Crosshair(), nullptr);
  step();
  EXPECT_FALSE(old);
  hub().ShowCrosshair();
  step();
  EXPECT_TRUE(hub().UIManager->Layer("CROSSHAIR").node().children().empty());
  hub().PlayerSettings->Crosshair = true;
  hub().ShowCrosshair();
  EXPECT_NE(hub().Crosshair(), nullptr);
}

TEST_F(Crosshair, KillingRemovesItAtOnceAndTheNextShowBuildsAFreshOne) {
  hub().ShowCrosshair();
  ink::Ref<MainCrosshairController> old(hub().Crosshair());
  hub().KillCrosshair();
  EXPECT_EQ(hub().Crosshair(), nullptr);
  hub().KillCrosshair();  // nothing left to kill
  step();
  EXPECT_FALSE(old);
  hub().ShowCrosshair();
  ASSERT_NE(hub().Crosshair(), nullptr);
  // A reused controller would still be at 0.6; zero shows that this one starts its fade anew.
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

}  // namespace
