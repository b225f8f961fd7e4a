#pragma once
// Base of the prompts: the visuals slide in by the prompt's own height, or grow from nothing, with a slight
// overshoot (0.5 s out-back), and leave with a slight pull-back (0.5 s in-back).
#include <utility>

#include "engine/scene/field_codecs.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/menus/visuals_motion.hpp"

class AbstractPromptController : public QEL::UI::BaseUIController {
 public:
  enum class PlayInType { SCALE = 0, TOP_BOTTOM = 1, BOTTOM_TOP = 2 };
  static constexpr float kDuration = 0.5f;

  PlayInType m_PlayInType = PlayInType::SCALE;
  ink::Ref<ink::ui::RectTransform> m_Visuals;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void PlayOut() override;
  void OnDisposed() override;

  const VisualsMotion& motion() const { return motion_; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_PlayInType", &AbstractPromptController::m_PlayInType);
    f.field("m_Visuals", &AbstractPromptController::m_Visuals);
  }

 private:
  VisualsMotion motion_;
};

template <>
struct ink::EnumNames<AbstractPromptController::PlayInType> {
  using E = AbstractPromptController::PlayInType;
  static constexpr std::pair<const char*, E> values[] = {
      {"SCALE", E::SCALE}, {"TOP_BOTTOM", E::TOP_BOTTOM}, {"BOTTOM_TOP", E::BOTTOM_TOP}};
};
