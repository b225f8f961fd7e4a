#pragma once
// Stacks the active child rects vertically or horizontally (menu item lists), with padding, spacing and optional
// stretching of the children across the other axis. Applied by the UI update before the children are laid out.
#include <glm/vec4.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/text_layout.hpp"

namespace ink::ui {

class LayoutGroup : public Behaviour {
 public:
  glm::vec4 padding{0.0f};  // left, right, top, bottom
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool controlChildCrossSize = true;  // stretch children across the other axis

  // Places the children now (the UI update calls this).
  void apply();
  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Padding", &LayoutGroup::padding);
    f.field("m_Spacing", &LayoutGroup::spacing);
    f.field("m_ChildAlignment", &LayoutGroup::childAlignment);
    f.field("m_ChildControlCrossSize", &LayoutGroup::controlChildCrossSize);
  }

 protected:
  explicit LayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0 horizontal, 1 vertical
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace ink::ui
