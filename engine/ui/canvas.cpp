/*
 * Fits a root canvas's rect to the screen and converts between pixels and canvas units.
 * applyRoot() stores the scale it used, and scaleFactor() reads it back from the root even when
 * asked of a nested canvas, so conversions follow the last applied screen. Enabled canvases are
 * registered with the UiSystem for as long as they stay enabled.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_revision.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink::ui {

void Canvas::setRenderMode(RenderMode mode) {
  if (renderMode_ == mode) return;
  renderMode_ = mode;
  touchUi();
}
void Canvas::setSortingOrder(int order) {
  sortingOrder_ = order;
  touchUi();
}
void Canvas::setPlaneDistance(float d) {
  planeDistance_ = d;
  touchUi();
}
void Canvas::setRenderCamera(CameraProvider camera) {
  camera_ = std::move(camera);
  touchUi();
}
CameraView Canvas::cameraView() const { return camera_ ? camera_() : CameraView{}; }

RectTransform& Canvas::rectTransform() const {
  auto* rt = rectOf(*this);
  if (!rt) throw std::logic_error("a Canvas needs a RectTransform on '" + name() + "'");
  return *rt;
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

// Climbs all the way up, so the outermost enabled canvas wins; disabled canvases on the way are
// passed over.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

float Canvas::scaleFactor() const {
  const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  return root.renderMode_ == RenderMode::WorldSpace ? 1.0f : root.appliedScale_;
}

glm::vec2 Canvas::screenToCanvas(glm::vec2 pixels) const { return pixels / scaleFactor(); }
glm::vec2 Canvas::canvasToScreen(glm::vec2 units) const { return units * scaleFactor(); }

void Canvas::applyRoot(glm::vec2 screen) {
  if (renderMode_ == RenderMode::WorldSpace) return;
  const CanvasScaler* scaler = getComponent<CanvasScaler>();
  const float scale = scaler && scaler->enabled() ? scaler->factorFor(screen) : 1.0f;
  appliedScale_ = scale;
  RectTransform& rt = rectTransform();
  rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.setPivot({0.5f, 0.5f});
  // Size times scale fills the screen: 1600 by 900 pixels at scale 2 give a rect of 800 by 450
  // units.
  rt.setSizeDelta(screen / scale);
  glm::vec3 position(screen * 0.5f, 0.0f);
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  float worldScale = scale;
  // Without a camera the overlay placement above stays in force.
  if (renderMode_ == RenderMode::ScreenSpaceCamera && camera_) {
    const CameraView view = camera_();
    position = view.position + view.forward() * planeDistance_;
    rotation = view.rotation;
    // Height of the view at the plane distance: 60 degrees at distance 100 gives about 115.5 world
    // units. Over 1080 pixels at scale 2 that is about 0.214 per canvas unit, so the 540-unit rect
    // exactly fills the view.
    const float worldHeight = 2.0f * planeDistance_ * std::tan(glm::radians(view.fieldOfView) * 0.5f);
    worldScale = worldHeight / glm::max(screen.y, 1.0f) * scale;
  }
  // Dividing by the parent's scale cancels it: under a parent scaled by 2, a wanted world scale of
  // 1 becomes a local scale of 0.5.
  const glm::vec3 parentScale = rt.parent() ? rt.parent()->lossyScale() : glm::vec3(1.0f);
  const glm::vec3 localScale = glm::vec3(worldScale) / parentScale;
  if (rt.localScale() != localScale) rt.setLocalScale(localScale);
  // The tolerance lets tiny rounding differences in the position read back pass, so an unmoved
  // canvas is not written again each time.
  if (glm::any(glm::greaterThan(glm::abs(rt.position() - position), glm::vec3(1e-5f))) ||
      rt.rotation() != rotation)
    rt.setPositionAndRotation(position, rotation);
}

void Canvas::awake() {
  // As UI users expect, a canvas turns its object's plain transform into a rect.
  if (!rectOf(*this)) gameObject().addComponent<RectTransform>();
}

void Canvas::onEnable() {
  Engine::current().service<UiSystem>().addCanvas(*this);
  touchUi();
}
void Canvas::onDisable() {
  if (auto* ui = Engine::current().findService<UiSystem>()) ui->removeCanvas(*this);
  touchUi();
}

}  // namespace ink::ui
