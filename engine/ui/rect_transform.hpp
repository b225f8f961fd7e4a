#pragma once
// A transform laid out as a rectangle inside its parent rectangle: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), the pivot's offset from the anchors' reference point, and the size beyond the
// anchors' span. The layout is recomputed lazily, only when something it depends on changed.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/transform.hpp"

namespace ink::ui {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  float width() const { return size.x; }
  float height() const { return size.y; }
  bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
 public:
  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(glm::vec2 v);
  void setAnchorMax(glm::vec2 v);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 v);
  void setAnchoredPosition(glm::vec2 v);
  void setSizeDelta(glm::vec2 v);
  // Edges relative to the anchors: lower-left and upper-right corner offsets.
  glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
  void setOffsetMin(glm::vec2 v);
  void setOffsetMax(glm::vec2 v);
  // Makes the size along one axis `size` with the current anchors.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local units, relative to the pivot.
  const Rect& rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> worldCorners() const;
  // The parent's rectangle this one is laid out in (zero when the parent is not a rect).
  RectTransform* parentRect() const;

  // Bumped whenever the rectangle or the world pose changes; graphics rebuild when it moved on.
  uint32_t geometryVersion() const { return geometryVersion_; }
  // Recomputes now if anything changed (also done lazily by rect()).
  void ensureLayout() const;
  // The same when the ancestors are known to be settled (the UI update walks top-down).
  void ensureOwnLayout() const {
    if (layoutDirty_ && !inLayout_) const_cast<RectTransform*>(this)->layout();
  }
  const Rect& settledRect() const {
    ensureOwnLayout();
    return rect_;
  }
  void setLayoutDirty();

  // A root canvas sizes its own rectangle; the layout then never moves it.
  void setDrivenRoot(bool driven) {
    if (drivenRoot_ == driven) return;
    drivenRoot_ = driven;
    setLayoutDirty();
  }

  template <class F>
  static void reflect(F& f) {
    f.field("m_AnchorMin", &RectTransform::anchorMin_);
    f.field("m_AnchorMax", &RectTransform::anchorMax_);
    f.field("m_Pivot", &RectTransform::pivot_);
    f.field("m_AnchoredPosition", &RectTransform::anchoredPosition_);
    f.field("m_SizeDelta", &RectTransform::sizeDelta_);
  }

 protected:
  void onTransformChanged() override;
  void onParentChanged() override { setLayoutDirty(); }

 private:
  void layout();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  Rect rect_;
  bool layoutDirty_ = true;
  bool inLayout_ = false;
  bool drivenRoot_ = false;
  uint32_t geometryVersion_ = 1;
};

// The rect transform of a component's object, or null when it has a plain transform.
RectTransform* rectOf(const Component& c);

}  // namespace ink::ui
