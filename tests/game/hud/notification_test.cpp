/*
 * Times a menu notification from entrance to removal and checks what data it accepts. The delay
 * travels as a boxed float through the UI manager into m_Delay, and the panel's height is then
 * compared with its resting position as time passes.
 */
#include <gmock/gmock.h>

#include "framework/core/asset_manager.hpp"
#include "game/hud/boxed_float.hpp"
#include "game/hud/game_menu_notification_controller.hpp"
#include "tests/game/hud/hud_fixture.hpp"

namespace {

class Notification : public HudTest {
 protected:
  static constexpr const char* kTemplate = "UI/Notifications/GameMenuNotificationController";
  std::vector<GameMenuNotificationController*> shown() {
    return shownIn<GameMenuNotificationController>("NOTIFICATIONS");
  }
};

// The life adds up as 0.5 s in, 2.5 s at rest and 0.5 s out, 3.5 s in all. So at 2.95 s it still
// rests, and at 3.2 s it is on its way down. Pause is locked beforehand, so its being ready at the
// end shows that the panel released it.
TEST_F(Notification, LeavesItsDelayAfterItsEntranceAndLetsThePauseInputThroughAsItGoes) {
  hub().LockPause();
  hub().UIManager->Show<GameMenuNotificationController>(kTemplate, "NOTIFICATIONS", BoxedFloat::Create(2.5f));
  const float start = now();
  ASSERT_EQ(shown().size(), 1u);
  GameMenuNotificationController& panel = *shown()[0];
  EXPECT_FLOAT_EQ(panel.m_Delay, 2.5f);
  const float rest = panel.motion().originPosition().y;
  EXPECT_LT(panel.m_Visuals->anchoredPosition().y, rest);  // enters from below
  runTo(start, 2.95f);
  EXPECT_FLOAT_EQ(panel.m_Visuals->anchoredPosition().y, rest);
  runTo(start, 3.2f);
  EXPECT_LT(panel.m_Visuals->anchoredPosition().y, rest);
  EXPECT_FALSE(hub().isPauseReady());
  while (!shown().empty() && now() - start < 5.0f) step();
  EXPECT_NEAR(now() - start, 3.5f, 2 * kStep);
  EXPECT_TRUE(hub().isPauseReady());
}

// Null data and a disposable of another type must both throw, and the failed shows must leave no
// panel behind.
TEST_F(Notification, TakesOnlyANumberOfSeconds) {
  for (std::shared_ptr<QEL::Core::QELAbstractDisposable> data :
       {std::shared_ptr<QEL::Core::QELAbstractDisposable>(), std::make_shared<QEL::Core::QELAbstractDisposable>()})
    EXPECT_THROW(hub().UIManager->Show<GameMenuNotificationController>(kTemplate, "NOTIFICATIONS", data),
                 QEL::Core::InvalidCastError);
  step();
  EXPECT_TRUE(shown().empty());
}

}  // namespace
