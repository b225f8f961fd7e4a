#pragma once
// Directional, point and spot lights. Colour (alpha included) and intensity are plain fields: scripts and tweens
// write them every frame.
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

enum class LightType { Directional, Point, Spot };
template <>
struct EnumNames<LightType> {
  static constexpr std::pair<const char*, LightType> values[] = {
      {"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}};
};

class Light : public Behaviour {
 public:
  LightType lightType = LightType::Point;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;  // full cone angle, degrees
  bool shadows = false;

  template <class F>
  static void reflect(F& f) {
    f.field("lightType", &Light::lightType);  // "type" names the component in files
    f.field("color", &Light::color);
    f.field("intensity", &Light::intensity);
    f.field("range", &Light::range);
    f.field("spotAngle", &Light::spotAngle);
    f.field("shadows", &Light::shadows);
  }

  // Enabled on an active object with some intensity.
  bool isOn() const { return isActiveAndEnabled() && intensity > 0.0f; }
  // How much of the light reaches `point` (0..1 falloff only, no shadows): 1 for directional lights.
  float attenuationAt(const glm::vec3& point) const;

  void onEnable() override;
  void onDisable() override;

 private:
  int slot_ = -1;
};

}  // namespace ink
