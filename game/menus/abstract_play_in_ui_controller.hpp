#pragma once
// The most general entrance/exit base: slide in from above or below, grow from nothing (0.5 s out-back, leaving
// 0.5 s in-back), fade the visuals' canvas group (0.5 s linear both ways), or no motion at all.
#include <utility>

#include "engine/scene/field_codecs.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/menus/visuals_motion.hpp"

class AbstractPlayInUIController : public QEL::UI::BaseUIController {
 public:
  enum class PlayInType { SCALE = 0, TOP_BOTTOM = 1, BOTTOM_TOP = 2, FADE = 3, NONE = 4 };
  enum class AnchorSizeType { VISUALS = 0, CONTENT = 1 };
  static constexpr float kDuration = 0.5f;

  PlayInType m_PlayInType = PlayInType::SCALE;
  AnchorSizeType m_AnchorSizeType = AnchorSizeType::VISUALS;
  ink::Ref<ink::ui::RectTransform> m_Visuals;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void PlayOut() override;
  void OnDisposed() override;

  const VisualsMotion& motion() const { return motion_; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_PlayInType", &AbstractPlayInUIController::m_PlayInType);
    f.field("m_AnchorSizeType", &AbstractPlayInUIController::m_AnchorSizeType);
    f.field("m_Visuals", &AbstractPlayInUIController::m_Visuals);
  }

 private:
  ink::Ease easeIn() const;
  ink::Ease easeOut() const;

  VisualsMotion motion_;
};

template <>
struct ink::EnumNames<AbstractPlayInUIController::PlayInType> {
  using E = AbstractPlayInUIController::PlayInType;
  static constexpr std::pair<const char*, E> values[] = {{"SCALE", E::SCALE},
                                                         {"TOP_BOTTOM", E::TOP_BOTTOM},
                                                         {"BOTTOM_TOP", E::BOTTOM_TOP},
                                                         {"FADE", E::FADE},
                                                         {"NONE", E::NONE}};
};
template <>
struct ink::EnumNames<AbstractPlayInUIController::AnchorSizeType> {
  using E = AbstractPlayInUIController::AnchorSizeType;
  static constexpr std::pair<const char*, E> values[] = {{"VISUALS", E::VISUALS}, {"CONTENT", E::CONTENT}};
};
