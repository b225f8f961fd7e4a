#pragma once
// Base of the entrance/exit controllers: the child rectangle that moves, the motion that moves it, and the names
// the templates configure them by. The concrete bases choose the easing and how far a slide travels.
#include <memory>
#include <utility>

#include "engine/scene/field_codecs.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/menus/visuals_motion.hpp"

class VisualsController : public QEL::UI::BaseUIController {
 public:
  // Whose height a slide travels: the visuals' or the controller's own rectangle's.
  enum class AnchorSizeType { VISUALS = 0, CONTENT = 1 };
  // The entrances of the menus and prompts; the general base adds fading and none.
  enum class SlideOrScale { SCALE = 0, TOP_BOTTOM = 1, BOTTOM_TOP = 2 };
  static constexpr float kDuration = 0.5f;

  ink::Ref<ink::ui::RectTransform> m_Visuals;

  const VisualsMotion& motion() const { return motion_; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_Visuals", &VisualsController::m_Visuals);
  }

 protected:
  // The base canvas set-up, then the visuals' resting state captured and the start state applied. Every PlayInType
  // lists SCALE 0, TOP_BOTTOM 1, BOTTOM_TOP 2, then optionally FADE 3 and NONE 4.
  template <class PlayInType>
  void CaptureVisuals(std::shared_ptr<QEL::Core::QELAbstractDisposable> data, PlayInType type,
                      AnchorSizeType sizedBy) {
    BaseUIController::InitController(std::move(data));
    Capture(static_cast<int>(type), sizedBy);
  }

  VisualsMotion motion_;

 private:
  void Capture(int playInType, AnchorSizeType sizedBy);
};

template <>
struct ink::EnumNames<VisualsController::AnchorSizeType> {
  using E = VisualsController::AnchorSizeType;
  static constexpr std::pair<const char*, E> values[] = {{"VISUALS", E::VISUALS}, {"CONTENT", E::CONTENT}};
};
template <>
struct ink::EnumNames<VisualsController::SlideOrScale> {
  using E = VisualsController::SlideOrScale;
  static constexpr std::pair<const char*, E> values[] = {
      {"SCALE", E::SCALE}, {"TOP_BOTTOM", E::TOP_BOTTOM}, {"BOTTOM_TOP", E::BOTTOM_TOP}};
};
