#pragma once
// Base of the pause menu and the objective and notification panels: the visuals slide in from above or below, or
// grow from nothing (0.5 s out-quad), and leave the same way (0.5 s in-quad) after the play-out delay.
#include "game/menus/visuals_controller.hpp"

class AbstractGameMenuController : public VisualsController {
 public:
  using PlayInType = SlideOrScale;

  PlayInType m_PlayInType = PlayInType::SCALE;
  AnchorSizeType m_AnchorSizeType = AnchorSizeType::VISUALS;
  // Seconds between PlayOut and the start of the exit; may change at any time before PlayOut.
  float m_PlayoutDelay = 0.0f;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void PlayOut() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    VisualsController::reflect(f);
    f.field("m_PlayInType", &AbstractGameMenuController::m_PlayInType);
    f.field("m_AnchorSizeType", &AbstractGameMenuController::m_AnchorSizeType);
    f.field("m_PlayoutDelay", &AbstractGameMenuController::m_PlayoutDelay);
  }
};
