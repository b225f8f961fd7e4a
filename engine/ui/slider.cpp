/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Presses,
 * drags and directional moves are turned into a value and passed through setValue to set, which
 * clamps, stores, redraws and then notifies. The range setters end in set as well, while onEnable
 * corrects the stored value directly and raises no signal.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/ui/raycast.hpp"

namespace ink::ui {

float Slider::clampValue(float v) const {
  // std::clamp needs its low bound first, so min_ and max_ are ordered here and a range from 10
  // down to 0 is accepted.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }
void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  // set returns early when the value itself is unchanged, yet its place between the ends has
  // moved, so the visuals are refreshed regardless.
  updateVisuals();
}
void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}
void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : math::inverseLerp(min_, max_, value_); }
void Slider::setNormalizedValue(float n) { setValue(math::lerp(min_, max_, n)); }

void Slider::setFillRect(RectTransform* r) {
  fill_ = r;
  updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
  handle_ = r;
  updateVisuals();
}

void Slider::onEnable() {
  Selectable::onEnable();
  value_ = clampValue(value_);
  updateVisuals();
}

void Slider::updateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // Reversed at n = 0.25, the fill spans 0.75 to 1 along the axis; across it the anchors stay at
    // 0 and 1.
    if (reversed()) lo[a] = 1.0f - n; else hi[a] = n;
    fill->setAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    handle->setAnchors(lo, hi);
  }
}

void Slider::updateDrag(const PointerEventData& data) {
  // The track is the handle's (or the fill's) parent rect, or the slider's own.
  RectTransform* track = handle_ ? handle_->parentRect() : fill_ ? fill_->parentRect() : nullptr;
  if (!track) track = rectOf(*this);
  glm::vec2 local;
  if (!track || !screenPointToLocal(*track, data.position, local)) return;
  const Rect& r = track->rect();
  const int a = axis();
  if (r.size[a] <= 0.0f) return;
  // With r.min at -50, size 200 and a point at 0, n is 0.25, or 0.75 once reversed; over a range
  // of 0 to 10 that sets 2.5 or 7.5.
  float n = std::clamp((local[a] - r.min[a]) / r.size[a], 0.0f, 1.0f);
  if (reversed()) n = 1.0f - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& data) {
  Selectable::onPointerDown(data);
  if (data.pointerId == kLeftButton && isInteractable()) updateDrag(data);
}
void Slider::onBeginDrag(PointerEventData&) {}
void Slider::onDrag(PointerEventData& data) {
  if (data.pointerId == kLeftButton && isInteractable()) updateDrag(data);
}

void Slider::onMove(AxisEventData& data) {
  if (!isActiveAndEnabled() || !isInteractable()) {
    Selectable::onMove(data);
    return;
  }
  const float step = wholeNumbers_ ? 1.0f : (max_ - min_) * 0.1f;
  const bool horizontal = axis() == 0;
  const float sign = reversed() ? -1.0f : 1.0f;
  auto along = [&](MoveDirection increase, MoveDirection decrease) {
    // True even if clamping left the value alone, so pressing Right at the maximum is not passed
    // on to Selectable.
    if (data.moveDir == increase) return setValue(value_ + sign * step), true;
    if (data.moveDir == decrease) return setValue(value_ - sign * step), true;
    return false;
  };
  const bool handled = horizontal ? along(MoveDirection::Right, MoveDirection::Left)
                                  : along(MoveDirection::Up, MoveDirection::Down);
  if (!handled) Selectable::onMove(data);
}

}  // namespace ink::ui
