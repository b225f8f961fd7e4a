#pragma once
// How a canvas's units map to screen pixels: a constant factor, or scaled with the screen against a reference
// resolution (blending width and height matching logarithmically, as players expect from resizable windows).
#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
 public:
  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                        // ConstantPixelSize
  glm::vec2 referenceResolution{800.0f, 600.0f};  // ScaleWithScreenSize
  float matchWidthOrHeight = 0.0f;                 // 0 matches the width, 1 the height

  // Screen pixels per canvas unit for a screen of `screen` pixels.
  float factorFor(glm::vec2 screen) const;

  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_UiScaleMode", &CanvasScaler::scaleMode);
    f.field("m_ScaleFactor", &CanvasScaler::scaleFactor);
    f.field("m_ReferenceResolution", &CanvasScaler::referenceResolution);
    f.field("m_MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  }
};

}  // namespace ink::ui

template <>
struct ink::EnumNames<ink::ui::ScaleMode> {
  static constexpr std::pair<const char*, ink::ui::ScaleMode> values[] = {
      {"ConstantPixelSize", ink::ui::ScaleMode::ConstantPixelSize},
      {"ScaleWithScreenSize", ink::ui::ScaleMode::ScaleWithScreenSize}};
};
