#pragma once
// Base of the pause menu and the objective and notification panels: the visuals slide in from above or below, or
// grow from nothing (0.5 s out-quad), and leave the same way (0.5 s in-quad) after the play-out delay.
#include <utility>

#include "engine/scene/field_codecs.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/menus/visuals_motion.hpp"

class AbstractGameMenuController : public QEL::UI::BaseUIController {
 public:
  enum class PlayInType { SCALE = 0, TOP_BOTTOM = 1, BOTTOM_TOP = 2 };
  enum class AnchorSizeType { VISUALS = 0, CONTENT = 1 };
  static constexpr float kDuration = 0.5f;

  PlayInType m_PlayInType = PlayInType::SCALE;
  AnchorSizeType m_AnchorSizeType = AnchorSizeType::VISUALS;
  ink::Ref<ink::ui::RectTransform> m_Visuals;
  // Seconds between PlayOut and the start of the exit; may change at any time before PlayOut.
  float m_PlayoutDelay = 0.0f;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void PlayOut() override;
  void OnDisposed() override;

  const VisualsMotion& motion() const { return motion_; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_PlayInType", &AbstractGameMenuController::m_PlayInType);
    f.field("m_AnchorSizeType", &AbstractGameMenuController::m_AnchorSizeType);
    f.field("m_Visuals", &AbstractGameMenuController::m_Visuals);
    f.field("m_PlayoutDelay", &AbstractGameMenuController::m_PlayoutDelay);
  }

 private:
  VisualsMotion motion_;
};

template <>
struct ink::EnumNames<AbstractGameMenuController::PlayInType> {
  using E = AbstractGameMenuController::PlayInType;
  static constexpr std::pair<const char*, E> values[] = {
      {"SCALE", E::SCALE}, {"TOP_BOTTOM", E::TOP_BOTTOM}, {"BOTTOM_TOP", E::BOTTOM_TOP}};
};
template <>
struct ink::EnumNames<AbstractGameMenuController::AnchorSizeType> {
  using E = AbstractGameMenuController::AnchorSizeType;
  static constexpr std::pair<const char*, E> values[] = {{"VISUALS", E::VISUALS}, {"CONTENT", E::CONTENT}};
};
