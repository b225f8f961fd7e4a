#pragma once
// The root of a piece of UI. An overlay canvas covers the screen in pixels; a camera canvas sits at its plane
// distance in front of its render camera, whatever its parent; a world canvas is placed in the scene like any object.
#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"
#include "engine/ui/camera_view.hpp"
#include "engine/ui/draw_list.hpp"

namespace ink::ui {

class RectTransform;

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float d);
  // The camera a camera canvas faces (and world canvases take pointer rays from); unset: drawn as an overlay.
  void setRenderCamera(CameraProvider camera);
  bool hasRenderCamera() const { return static_cast<bool>(camera_); }
  CameraView cameraView() const;

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // Screen pixels per canvas unit (1 for a world canvas).
  float scaleFactor() const;
  // Between screen pixels (origin bottom-left) and this canvas's units (origin at its rect's lower-left corner).
  glm::vec2 screenToCanvas(glm::vec2 pixels) const;
  glm::vec2 canvasToScreen(glm::vec2 units) const;
  RectTransform& rectTransform() const;

  // Places and sizes the root rect for the current screen; changes nothing when nothing moved.
  void applyRoot(glm::vec2 screen);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_RenderMode", &Canvas::renderMode_);
    f.field("m_SortingOrder", &Canvas::sortingOrder_);
    f.field("m_PlaneDistance", &Canvas::planeDistance_);
  }

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  float planeDistance_ = 100.0f;
  CameraProvider camera_;
  float appliedScale_ = 1.0f;
};

}  // namespace ink::ui

template <>
struct ink::EnumNames<ink::ui::RenderMode> {
  static constexpr std::pair<const char*, ink::ui::RenderMode> values[] = {
      {"ScreenSpaceOverlay", ink::ui::RenderMode::ScreenSpaceOverlay},
      {"ScreenSpaceCamera", ink::ui::RenderMode::ScreenSpaceCamera},
      {"WorldSpace", ink::ui::RenderMode::WorldSpace}};
};
