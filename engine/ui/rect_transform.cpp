/*
 * Turns anchors, pivot, position and size delta into a local rectangle and a local position inside
 * the parent's rectangle. Setters only mark the layout dirty, and only when a value really
 * changes; the work waits until rect(), ensureLayout() or ensureOwnLayout() asks for it. When
 * layout() ends with a different rectangle, it bumps the geometry version and marks the child
 * rects dirty, so a resize spreads down one level at a time.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {

void RectTransform::setAnchorMin(glm::vec2 v) {
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  setLayoutDirty();
}
void RectTransform::setAnchorMax(glm::vec2 v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  setLayoutDirty();
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  setAnchorMin(min);
  setAnchorMax(max);
}
void RectTransform::setPivot(glm::vec2 v) {
  if (pivot_ == v) return;
  pivot_ = v;
  setLayoutDirty();
}
void RectTransform::setAnchoredPosition(glm::vec2 v) {
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  setLayoutDirty();
}
void RectTransform::setSizeDelta(glm::vec2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  setLayoutDirty();
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, going from -50 to -30 gives size 80 and position 10, and the far edge stays at
// 10 + 40 = 50.
void RectTransform::setOffsetMin(glm::vec2 v) {
  const glm::vec2 delta = v - offsetMin();
  setSizeDelta(sizeDelta_ - delta);
  setAnchoredPosition(anchoredPosition_ + delta * (glm::vec2(1.0f) - pivot_));
}
void RectTransform::setOffsetMax(glm::vec2 v) {
  const glm::vec2 delta = v - offsetMax();
  setSizeDelta(sizeDelta_ + delta);
  setAnchoredPosition(anchoredPosition_ + delta * pivot_);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->rect().size[i] : 0.0f;
  glm::vec2 d = sizeDelta_;
  // Inverse of the size sum in layout(): for 100 units in a 400-unit parent with anchors 0 and
  // 0.5, the delta is 100 - 200 = -100.
  d[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  setSizeDelta(d);
}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

const Rect& RectTransform::rect() const {
  ensureLayout();
  return rect_;
}

void RectTransform::ensureLayout() const {
  // A parent's pending change may make this one dirty (or move it), so settle the ancestors first.
  if (!drivenRoot_)
    if (RectTransform* parent = parentRect()) parent->ensureLayout();
  ensureOwnLayout();
}

void RectTransform::setLayoutDirty() {
  touchUi();
  layoutDirty_ = true;
}

void RectTransform::layout() {
  // While this is set, a nested ensureOwnLayout() returns at once instead of recursing into
  // layout().
  inLayout_ = true;
  glm::vec2 size = sizeDelta_;
  RectTransform* parent = drivenRoot_ ? nullptr : parentRect();
  if (parent) {
    const Rect& pr = parent->rect();
    size += pr.size * (anchorMax_ - anchorMin_);
    // The pivot also picks the spot between the anchors: a parent from -200 to 200 with anchors 0
    // and 1 and pivot 0.5 gives -200 + 400 * 0.5 = 0.
    const glm::vec2 reference = pr.min + pr.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    const glm::vec2 p = reference + anchoredPosition_;
    const glm::vec3& local = localPosition();
    if (local.x != p.x || local.y != p.y) setLocalPosition({p.x, p.y, local.z});
  }
  const Rect next{-pivot_ * size, size};
  layoutDirty_ = false;
  inLayout_ = false;
  if (next != rect_) {
    rect_ = next;
    ++geometryVersion_;
    touchUi();
    // A move alone leaves the children clean, since their layout reads only this rectangle.
    for (Transform* c : children())
      if (auto* r = dynamic_cast<RectTransform*>(c)) r->setLayoutDirty();
  }
}

void RectTransform::onTransformChanged() {
  ++geometryVersion_;
  touchUi();
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
  const Rect& r = rect();
  const glm::vec2 a = r.min, b = r.max();
  return {transformPoint({a.x, a.y, 0}), transformPoint({a.x, b.y, 0}), transformPoint({b.x, b.y, 0}),
          transformPoint({b.x, a.y, 0})};
}

RectTransform* rectOf(const Component& c) { return dynamic_cast<RectTransform*>(&c.transform()); }

}  // namespace ink::ui
