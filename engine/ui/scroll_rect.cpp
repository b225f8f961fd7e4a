#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/ui/raycast.hpp"

namespace ink::ui {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return rectOf(*this);
}

float ScrollRect::hidden(int axis) const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return 0.0f;
  return std::max(0.0f, c->rect().size[axis] - v->rect().size[axis]);
}

// The content's anchored position is its offset from hanging at the viewport's top-left: y grows as it scrolls
// down the list, x shrinks as it scrolls right.
float ScrollRect::verticalNormalizedPosition() const {
  const float h = hidden(1);
  if (h <= 0.0f || !content_) return 1.0f;
  return std::clamp(1.0f - content_->anchoredPosition().y / h, 0.0f, 1.0f);
}
void ScrollRect::setVerticalNormalizedPosition(float n) {
  if (!content_) return;
  glm::vec2 p = content_->anchoredPosition();
  p.y = (1.0f - std::clamp(n, 0.0f, 1.0f)) * hidden(1);
  moveContent(p);
}
float ScrollRect::horizontalNormalizedPosition() const {
  const float h = hidden(0);
  if (h <= 0.0f || !content_) return 0.0f;
  return std::clamp(-content_->anchoredPosition().x / h, 0.0f, 1.0f);
}
void ScrollRect::setHorizontalNormalizedPosition(float n) {
  if (!content_) return;
  glm::vec2 p = content_->anchoredPosition();
  p.x = -std::clamp(n, 0.0f, 1.0f) * hidden(0);
  moveContent(p);
}

void ScrollRect::moveContent(glm::vec2 p) {
  p.x = std::clamp(p.x, -hidden(0), 0.0f);
  p.y = std::clamp(p.y, 0.0f, hidden(1));
  if (p == content_->anchoredPosition()) return;
  content_->setAnchoredPosition(p);
  onValueChanged(normalizedPosition());
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
  // From where the press began, so that the content keeps up with the pointer past the drag threshold.
  dragValid_ = content_ && viewport() && screenPointToLocal(*viewport(), data.pressPosition, dragStartLocal_);
  if (dragValid_) dragStartContent_ = content_->anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& data) {
  glm::vec2 local;
  if (!dragValid_ || !screenPointToLocal(*viewport(), data.position, local)) return;
  glm::vec2 p = dragStartContent_ + (local - dragStartLocal_);
  if (!horizontal) p.x = content_->anchoredPosition().x;
  if (!vertical) p.y = content_->anchoredPosition().y;
  moveContent(p);
}

void ScrollRect::onScroll(PointerEventData& data) {
  if (!content_) return;
  glm::vec2 p = content_->anchoredPosition();
  // Wheel up (positive) shows what is above.
  if (vertical) p.y -= data.scrollDelta.y * scrollSensitivity;
  if (horizontal) p.x -= data.scrollDelta.x * scrollSensitivity;
  moveContent(p);
}

}  // namespace ink::ui
