#pragma once
// Base of the prompts: the visuals slide in by the prompt's own height, or grow from nothing, with a slight
// overshoot (0.5 s out-back), and leave with a slight pull-back (0.5 s in-back).
#include "game/menus/visuals_controller.hpp"

class AbstractPromptController : public VisualsController {
 public:
  using PlayInType = SlideOrScale;

  PlayInType m_PlayInType = PlayInType::SCALE;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void PlayOut() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    VisualsController::reflect(f);
    f.field("m_PlayInType", &AbstractPromptController::m_PlayInType);
  }
};
