#pragma once
// The objective panel of layer "OBJECTIVE": announces an objective, rests for the record's delay and leaves by
// itself; a current objective (pinned on pause) stays until it is killed.
#include <memory>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "game/menus/abstract_game_menu_controller.hpp"

class ObjectivesController : public AbstractGameMenuController {
 public:
  ink::Ref<ink::ui::Text> m_Header;
  ink::Ref<ink::ui::Text> m_Objective;
  ink::Ref<ink::ui::Text> m_Tip;

  // `data` must be an ObjectiveDataVO.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // Starts the exit (after the record's delay) unless the record is a current objective; raises no event.
  void PlayInComplete() override;
  // Leaves at once, from wherever the visuals are.
  void Hide();
  void OnDisposed() override;

  const std::shared_ptr<ObjectiveDataVO>& Data() const { return m_DataVO; }

  template <class F>
  static void reflect(F& f) {
    AbstractGameMenuController::reflect(f);
    f.field("m_Header", &ObjectivesController::m_Header);
    f.field("m_Objective", &ObjectivesController::m_Objective);
    f.field("m_Tip", &ObjectivesController::m_Tip);
  }

 private:
  std::shared_ptr<ObjectiveDataVO> m_DataVO;
};
