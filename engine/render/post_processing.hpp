#pragma once
// Post-processing on a camera: the stack (its own enabled flag) with its profile of effects, and the separate
// ambient-occlusion and volumetric-lighting components. The null backend only records them; a drawing backend reads
// the same values.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

class Camera;

enum class FocusMode { Manual, PointAverage };
template <>
struct EnumNames<FocusMode> {
  static constexpr std::pair<const char*, FocusMode> values[] = {{"Manual", FocusMode::Manual}, {"PointAverage", FocusMode::PointAverage}};
};

struct DepthOfFieldSettings {
  bool enabled = false;
  FocusMode focusMode = FocusMode::Manual;
  float focusDistance = 10.0f;  // metres; 0 puts nothing in focus (everything blurred)
  float aperture = 5.6f;
  float focalLength = 50.0f;
  glm::vec2 autoFocusRegion{0.1f, 0.1f};  // the centre area, as a fraction of the viewport, averaged in PointAverage
  template <class F>
  static void reflect(F& f) {
    f.field("enabled", &DepthOfFieldSettings::enabled);
    f.field("focusMode", &DepthOfFieldSettings::focusMode);
    f.field("focusDistance", &DepthOfFieldSettings::focusDistance);
    f.field("aperture", &DepthOfFieldSettings::aperture);
    f.field("focalLength", &DepthOfFieldSettings::focalLength);
    f.field("autoFocusRegion", &DepthOfFieldSettings::autoFocusRegion);
  }
};

struct BloomSettings {
  bool enabled = false;
  float intensity = 1.0f;
  float threshold = 1.0f;
  template <class F>
  static void reflect(F& f) {
    f.field("enabled", &BloomSettings::enabled);
    f.field("intensity", &BloomSettings::intensity);
    f.field("threshold", &BloomSettings::threshold);
  }
};

struct GrainSettings {
  bool enabled = false;
  float intensity = 0.3f;
  float size = 1.0f;
  template <class F>
  static void reflect(F& f) {
    f.field("enabled", &GrainSettings::enabled);
    f.field("intensity", &GrainSettings::intensity);
    f.field("size", &GrainSettings::size);
  }
};

struct VignetteSettings {
  bool enabled = false;
  float intensity = 0.3f;
  float smoothness = 0.2f;
  glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
  template <class F>
  static void reflect(F& f) {
    f.field("enabled", &VignetteSettings::enabled);
    f.field("intensity", &VignetteSettings::intensity);
    f.field("smoothness", &VignetteSettings::smoothness);
    f.field("color", &VignetteSettings::color);
  }
};

struct PostProcessProfile {
  DepthOfFieldSettings depthOfField;
  BloomSettings bloom;
  GrainSettings grain;
  VignetteSettings vignette;
  template <class F>
  static void reflect(F& f) {
    f.field("depthOfField", &PostProcessProfile::depthOfField);
    f.field("bloom", &PostProcessProfile::bloom);
    f.field("grain", &PostProcessProfile::grain);
    f.field("vignette", &PostProcessProfile::vignette);
  }
};

// The camera's effect stack; disabling it turns every effect of the profile off at once.
class PostProcessStack : public Behaviour {
 public:
  PostProcessProfile profile;
  template <class F>
  static void reflect(F& f) {
    f.field("profile", &PostProcessStack::profile);
  }

  bool hasDepthOfFieldEnabled() const { return isActiveAndEnabled() && profile.depthOfField.enabled; }
  bool everythingBlurred() const;
  // The distance depth of field focuses at this frame: the manual distance, or in PointAverage the mean distance
  // of what the centre region shows (resolved each rendered frame; the far plane where nothing is hit).
  float focusDistance() const;
  void setResolvedFocus(float d) { resolvedFocus_ = d; }

 private:
  float resolvedFocus_ = -1.0f;
};

class AmbientOcclusion : public Behaviour {
 public:
  float intensity = 1.0f;
  float radius = 0.3f;
  template <class F>
  static void reflect(F& f) {
    f.field("intensity", &AmbientOcclusion::intensity);
    f.field("radius", &AmbientOcclusion::radius);
  }
};

class VolumetricLighting : public Behaviour {
 public:
  float density = 0.1f;
  int sampleCount = 16;
  template <class F>
  static void reflect(F& f) {
    f.field("density", &VolumetricLighting::density);
    f.field("sampleCount", &VolumetricLighting::sampleCount);
  }
};

// Whether the camera's stack is on with depth of field enabled.
bool hasDepthOfFieldEnabled(const Camera& camera);

}  // namespace ink
