#pragma once
// A view into the world: projection, clear settings, the layers it draws and its place in the draw order.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"
#include "engine/render/bounds.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::pair<const char*, CameraClearFlags> values[] = {{"Skybox", CameraClearFlags::Skybox},
      {"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}};
};

class Camera : public Behaviour {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  float depth = 0.0f;  // cameras draw in ascending depth
  LayerMask cullingMask = LayerMask::everything();
  bool allowHDR = true;
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport x, y, width, height
  float aspectOverride = 0.0f;              // > 0 replaces the screen's aspect

  template <class F>
  static void reflect(F& f) {
    f.field("fieldOfView", &Camera::fieldOfView);
    f.field("nearClipPlane", &Camera::nearClipPlane);
    f.field("farClipPlane", &Camera::farClipPlane);
    f.field("clearFlags", &Camera::clearFlags);
    f.field("backgroundColor", &Camera::backgroundColor);
    f.field("depth", &Camera::depth);
    f.field("cullingMask", &Camera::cullingMask);
    f.field("allowHDR", &Camera::allowHDR);
    f.field("rect", &Camera::rect);
  }

  float aspect() const;
  // Left-handed: the camera looks along its +Z; clip depth runs -1..1.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
  Frustum frustum() const { return Frustum(viewProjectionMatrix()); }
  // x, y in 0..1 across the viewport, z the distance in front of the camera.
  glm::vec3 worldToViewportPoint(const glm::vec3& p) const;
  glm::vec3 viewportPointToRayDirection(const glm::vec2& viewport) const;
  bool drawsLayer(int layer) const { return cullingMask.contains(layer); }

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera, in draw order.
  static std::vector<Camera*> allCameras();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderService;
  int slot_ = -1;
};

}  // namespace ink
