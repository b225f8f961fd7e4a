#pragma once
// Base of everything the UI draws. A graphic fills its quads in its own rect's units; the UI system places them in
// the canvas and rebuilds them only when the graphic or its rect changed.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ink::ui {

class Canvas;

class Graphic : public Behaviour {
 public:
  const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& c);
  // A multiplier set by selectables' colour transitions, kept apart from the colour a game sets.
  const glm::vec4& tint() const { return tint_; }
  void setTint(const glm::vec4& t);
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on);

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  void setVerticesDirty();

  // Rebuilds the quads in canvas units when needed; `rt` is this object's rect (settled), `toCanvas` maps its
  // space into the canvas root's, and `canvasScale` is the canvas's screen pixels per unit.
  void refresh(RectTransform& rt, const glm::mat4& toCanvas, uint64_t canvasId, float canvasScale);
  const std::vector<UiQuad>& canvasQuads() const { return canvasQuads_; }
  // The rect's corners in canvas units (bottom-left, top-left, top-right, bottom-right).
  const glm::vec2* canvasCorners() const { return corners_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Color", &Graphic::color_);
    f.field("m_RaycastTarget", &Graphic::raycastTarget_);
  }

 protected:
  // Appends this graphic's quads in local units (the rect is rectTransform().rect()).
  virtual void populate(std::vector<UiQuad>& out) = 0;
  glm::vec4 finalColor() const { return color_ * tint_; }
  static void addQuad(std::vector<UiQuad>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      const glm::vec4& color, const Texture* texture);

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
  bool raycastTarget_ = true;
  bool dirty_ = true;
  uint64_t builtCanvas_ = 0;
  float builtScale_ = 0.0f;
  Rect builtRect_;
  glm::mat4 builtToCanvas_{0.0f};
  std::vector<UiQuad> local_;
  std::vector<UiQuad> canvasQuads_;
  glm::vec2 corners_[4]{};
};

}  // namespace ink::ui
