#pragma once
// A viewport onto a larger content rect, scrolled by dragging, the scroll wheel or code. The normalised position is
// 0 at the bottom (left) end and 1 at the top (right) end; content is expected to hang from the viewport's top-left.
#include <glm/vec2.hpp>

#include "engine/core/signal.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace ink::ui {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* r) { content_ = r; }
  // The visible area; defaults to the scroll rect itself.
  RectTransform* viewport() const;
  void setViewport(RectTransform* r) { viewport_ = r; }
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 20.0f;  // units per scroll step

  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float n);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float n);
  glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  // Raised with the normalised position whenever the content moves.
  Signal<glm::vec2> onValueChanged;

  void onBeginDrag(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;
  void onEndDrag(PointerEventData&) override {}
  void onScroll(PointerEventData& data) override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Content", &ScrollRect::content_);
    f.field("m_Viewport", &ScrollRect::viewport_);
    f.field("m_Horizontal", &ScrollRect::horizontal);
    f.field("m_Vertical", &ScrollRect::vertical);
    f.field("m_ScrollSensitivity", &ScrollRect::scrollSensitivity);
  }

 private:
  // How far the content can travel along an axis (0 when it fits).
  float hidden(int axis) const;
  void moveContent(glm::vec2 position);

  Ref<RectTransform> content_, viewport_;
  glm::vec2 dragStartLocal_{0.0f}, dragStartContent_{0.0f};
  bool dragValid_ = false;
};

}  // namespace ink::ui
