#pragma once
// The timed panel of layer "NOTIFICATIONS": rests for the number of seconds it was given as data, leaves, and lets
// the pause input through again as it goes.
#include <memory>

#include "engine/routine/routine.hpp"
#include "game/menus/abstract_game_menu_controller.hpp"

class GameMenuNotificationController : public AbstractGameMenuController {
 public:
  float m_Delay = 0.0f;

  // `data` must be a BoxedFloat: the seconds the panel stays once in.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayInComplete() override;
  void PlayOutComplete() override;

 private:
  ink::Routine KillAfterDelay();
};
