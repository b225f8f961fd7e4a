/*
 * Declares a selectable control whose value and range change through setters that end in the
 * private set. reflect binds the fields themselves, so values it fills in bypass clamping until
 * onEnable runs. The direction is reduced to an axis index and a reversed flag, which drawing,
 * dragging and navigation share.
 */
#pragma once
// A value between min and max set by dragging along the slider's rect or by navigation, shown by a fill rect and a
// handle whose anchors follow the value.
#include "engine/ui/selectable.hpp"

namespace ink::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); raises onValueChanged only when the value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  // Interpolates between min and max and hands the result to setValue, so it also rounds and
  // notifies: 0.25 over 0 to 10 with whole numbers gives 3.
  void setNormalizedValue(float n);
  // Has no setter: a change shows in the fill and handle at the next updateVisuals.
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* fillRect() const { return fill_.get(); }
  RectTransform* handleRect() const { return handle_.get(); }
  void setFillRect(RectTransform* r);
  void setHandleRect(RectTransform* r);
  // Raised after the value is stored and the visuals updated, so a listener sees the new state.
  // Changing the range or whole numbers can raise it too.
  Signal<float> onValueChanged;

  void onPointerDown(PointerEventData& data) override;
  void onBeginDrag(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;
  void onMove(AxisEventData& data) override;
  void onEnable() override;

  template <class F>
  static void reflect(F& f) {
    Selectable::reflect(f);
    f.field("m_MinValue", &Slider::min_);
    f.field("m_MaxValue", &Slider::max_);
    f.field("m_WholeNumbers", &Slider::wholeNumbers_);
    f.field("m_Value", &Slider::value_);
    f.field("m_Direction", &Slider::direction);
    f.field("m_FillRect", &Slider::fill_);
    f.field("m_HandleRect", &Slider::handle_);
  }

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void updateDrag(const PointerEventData& data);
  // Index into a glm::vec2, 0 for x and 1 for y. A direction not named here counts as vertical.
  int axis() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

  float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
  bool wholeNumbers_ = false;
  Ref<RectTransform> fill_, handle_;
};

}  // namespace ink::ui

template <>
struct ink::EnumNames<ink::ui::SliderDirection> {
  using D = ink::ui::SliderDirection;
  // Kept by hand beside the enum: a new direction needs its own row.
  static constexpr std::pair<const char*, D> values[] = {
      {"LeftToRight", D::LeftToRight}, {"RightToLeft", D::RightToLeft},
      {"BottomToTop", D::BottomToTop}, {"TopToBottom", D::TopToBottom}};
};
