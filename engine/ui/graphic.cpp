/*
 * Keeps a graphic's quads twice: in the rect's own units, as filled by the derived class's
 * populate, and moved into canvas units. Changes to the look mark the vertices dirty, and refresh
 * then decides whether to refill, only re-place or do nothing. Awake adds a RectTransform when the
 * object has none, since the rest of the class depends on it.
 */
#include "engine/ui/graphic.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {

void Graphic::setColor(const glm::vec4& c) {
  if (color_ == c) return;
  color_ = c;
  setVerticesDirty();
}
void Graphic::setTint(const glm::vec4& t) {
  if (tint_ == t) return;
  tint_ = t;
  setVerticesDirty();
}
// The quads don't depend on this flag, so dirty_ stays as it is.
void Graphic::setRaycastTarget(bool on) {
  raycastTarget_ = on;
  touchUi();
}

RectTransform& Graphic::rectTransform() const {
  auto* rt = rectOf(*this);
  if (!rt) throw std::logic_error("a UI graphic needs a RectTransform on '" + name() + "'");
  return *rt;
}

Canvas* Graphic::canvas() const { return getComponentInParent<Canvas>(); }

void Graphic::setVerticesDirty() {
  dirty_ = true;
  touchUi();
}

void Graphic::awake() {
  if (!rectOf(*this)) gameObject().addComponent<RectTransform>();
}
void Graphic::onEnable() { setVerticesDirty(); }
void Graphic::onDisable() { touchUi(); }

void Graphic::refresh(RectTransform& rt, const glm::mat4& toCanvas, uint64_t canvasId, float canvasScale) {
  // Filling is the costly part (text layout); a graphic that only moved within its canvas is just re-placed, and
  // one whose canvas alone moved is left as it is.
  const Rect& r = rt.settledRect();
  // The scale counts too, since a fill may depend on screen pixels per unit: going from 1 to 2
  // refills even when rect and matrix are the same.
  const bool refill = dirty_ || r != builtRect_ || canvasId != builtCanvas_ || canvasScale != builtScale_;
  if (!refill && toCanvas == builtToCanvas_) return;
  if (refill) {
    // Cleared before populate, so a setVerticesDirty call made while filling survives until the
    // next refresh.
    dirty_ = false;
    builtCanvas_ = canvasId;
    builtScale_ = canvasScale;
    local_.clear();
    populate(local_);
    builtRect_ = rt.settledRect();  // populate may have forced the layout again
  }
  builtToCanvas_ = toCanvas;
  canvasQuads_.resize(local_.size());
  // Placement starts from local_ each time, so a new matrix replaces the old one and doesn't add
  // to it.
  for (size_t i = 0; i < local_.size(); ++i) {
    canvasQuads_[i] = local_[i];
    for (UiVertex& v : canvasQuads_[i].v) v.position = glm::vec3(toCanvas * glm::vec4(v.position, 1.0f));
  }
  const glm::vec2 a = builtRect_.min, b = builtRect_.max();
  const glm::vec2 local[4] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
  for (int i = 0; i < 4; ++i) corners_[i] = glm::vec2(toCanvas * glm::vec4(local[i], 0.0f, 1.0f));
}

void Graphic::addQuad(std::vector<UiQuad>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      const glm::vec4& color, const Texture* texture) {
  UiQuad q;
  q.v[0] = {{min.x, min.y, 0}, {uvMin.x, uvMin.y}};
  q.v[1] = {{min.x, max.y, 0}, {uvMin.x, uvMax.y}};
  q.v[2] = {{max.x, max.y, 0}, {uvMax.x, uvMax.y}};
  q.v[3] = {{max.x, min.y, 0}, {uvMax.x, uvMin.y}};
  q.color = color;
  q.texture = texture;
  out.push_back(q);
}

}  // namespace ink::ui
