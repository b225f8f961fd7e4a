#pragma once
// The most general entrance/exit base: slide in from above or below, grow from nothing (0.5 s out-back, leaving
// 0.5 s in-back), fade the visuals' canvas group (0.5 s linear both ways), or no motion at all.
#include <utility>

#include "game/menus/visuals_controller.hpp"

class AbstractPlayInUIController : public VisualsController {
 public:
  enum class PlayInType { SCALE = 0, TOP_BOTTOM = 1, BOTTOM_TOP = 2, FADE = 3, NONE = 4 };

  PlayInType m_PlayInType = PlayInType::SCALE;
  AnchorSizeType m_AnchorSizeType = AnchorSizeType::VISUALS;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void PlayOut() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    VisualsController::reflect(f);
    f.field("m_PlayInType", &AbstractPlayInUIController::m_PlayInType);
    f.field("m_AnchorSizeType", &AbstractPlayInUIController::m_AnchorSizeType);
  }

 private:
  ink::Ease easeIn() const;
  ink::Ease easeOut() const;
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
