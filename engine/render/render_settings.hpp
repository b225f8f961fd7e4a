#pragma once
// The scene's ambient light and fog. The render service holds the live values; a SceneRenderSettings component in a
// scene file applies its values when it becomes enabled (when the scene loads).
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

enum class FogMode { Linear, Exponential, ExponentialSquared };
template <>
struct EnumNames<FogMode> {
  static constexpr std::pair<const char*, FogMode> values[] = {
      {"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}, {"ExponentialSquared", FogMode::ExponentialSquared}};
};

struct RenderSettings {
  glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;

  template <class F>
  static void reflect(F& f) {
    f.field("ambientLight", &RenderSettings::ambientLight);
    f.field("ambientIntensity", &RenderSettings::ambientIntensity);
    f.field("fog", &RenderSettings::fog);
    f.field("fogColor", &RenderSettings::fogColor);
    f.field("fogMode", &RenderSettings::fogMode);
    f.field("fogDensity", &RenderSettings::fogDensity);
    f.field("fogStartDistance", &RenderSettings::fogStartDistance);
    f.field("fogEndDistance", &RenderSettings::fogEndDistance);
  }

  // How much of a surface at `distance` is still seen through the fog (1 = no fog).
  float fogVisibility(float distance) const;
};

// The current engine's live settings.
RenderSettings& renderSettings();

class SceneRenderSettings : public Behaviour {
 public:
  RenderSettings settings;
  template <class F>
  static void reflect(F& f) {
    f.field("settings", &SceneRenderSettings::settings);
  }
  void onEnable() override { renderSettings() = settings; }
};

}  // namespace ink
