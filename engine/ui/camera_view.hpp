#pragma once
// What the UI needs from a render camera: its world pose and projection. The render module supplies it through a
// callback so that canvases do not depend on the camera type.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ink::ui {

struct CameraView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 16.0f / 9.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  const void* source = nullptr;  // the render camera it was read from, when known (to draw its canvases with it)

  glm::vec3 forward() const { return rotation * glm::vec3(0, 0, 1); }
  // The world ray through a screen point (pixels, origin bottom-left) of a screen of `screen` pixels.
  void screenRay(glm::vec2 point, glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const;
  bool operator==(const CameraView&) const = default;
};

using CameraProvider = std::function<CameraView()>;

}  // namespace ink::ui
