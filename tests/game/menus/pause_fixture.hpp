#pragma once
// The shipped game booted to the main menu, with the pause menu and the quit prompt reachable through the hub and
// the scripted pointer.
#include <functional>

#include "engine/display/display.hpp"
#include "engine/display/null_display_backend.hpp"
#include "framework/ui/ui_constants.hpp"
#include "game/menus/game_menu_controller.hpp"
#include "game/menus/quit_prompt_controller.hpp"
#include "tests/game/flow/screens_fixture.hpp"

class PauseTest : public ScreensTest {
 protected:
  using UIConstants = QEL::Constants::UIConstants;

  void SetUp() override {
    ScreensTest::SetUp();
    engine->scenes().setBlockingLoads(true);
    boot();
  }

  QEL::Data::PlayerSettings& settings() { return *hub().PlayerSettings; }
  ink::Display& display() { return engine->service<ink::Display>(); }
  ink::Input& input() { return engine->service<ink::Input>(); }
  static GameMenuController* menu() { return shown<GameMenuController>(UIConstants::UI_LAYER_PAUSE); }
  static QuitPromptController* prompt() { return shown<QuitPromptController>(UIConstants::UI_LAYER_PROMPT); }
  static int menusShown() {
    int count = 0;
    for (ink::Transform* child : hub().UIManager->Layer(UIConstants::UI_LAYER_PAUSE).node().children())
      if (child->gameObject().getComponent<GameMenuController>() && !child->gameObject().isDestroyRequested()) ++count;
    return count;
  }

  // Opens the pause menu and waits out its entrance, after which its controls listen.
  GameMenuController& openMenu() {
    hub().Pause();
    seconds(0.6);
    GameMenuController* m = menu();
    if (!m) throw std::runtime_error("the pause menu did not open");
    return *m;
  }
  bool runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
  }
  void clickButton(const ink::Ref<QEL::UI::Controls::BaseUIButton>& button) {
    ASSERT_TRUE(button);
    click(*button->getComponent<ink::ui::Graphic>());
  }
};
