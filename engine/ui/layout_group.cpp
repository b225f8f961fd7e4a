/*
 * Lays out active child rects along one axis in two passes: the first adds up their sizes to find
 * where the aligned stack starts, the second places each child and advances a pen. Both passes
 * must skip the same children, or the start won't fit what is placed. Each run overwrites the
 * children's anchors and positions.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {

void LayoutGroup::onEnable() { touchUi(); }
void LayoutGroup::onDisable() { touchUi(); }

void LayoutGroup::apply() {
  RectTransform* self = rectOf(*this);
  if (!self) return;
  const Rect& r = self->rect();
  const int main = axis_, cross = 1 - axis_;
  // Padding per axis: low and high edge (left/right, bottom/top).
  const glm::vec2 low(padding.x, padding.w), high(padding.y, padding.z);
  const float crossSpace = r.size[cross] - low[cross] - high[cross];
  // The value is read as a 3 by 3 grid with rows from the top: 5 gives column 2 and row 1, so
  // right-aligned and halfway up.
  const int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  // Alignment along each axis as the fraction from the low edge.
  const glm::vec2 align(column * 0.5f, 1.0f - row * 0.5f);

  float total = 0.0f;
  int count = 0;
  for (Transform* c : self->children()) {
    auto* rt = dynamic_cast<RectTransform*>(c);
    if (!rt || !c->gameObject().activeSelf()) continue;
    total += rt->sizeDelta()[main];
    ++count;
  }
  if (count > 1) total += spacing * static_cast<float>(count - 1);
  // Not clamped: a centred stack of 120 in a space of 100 starts at -10 and overhangs both ends.
  const float mainSpace = r.size[main] - low[main] - high[main];
  // Vertical stacks run top-down, horizontal ones left to right.
  float pen = main == 1 ? high[1] + (mainSpace - total) * (1.0f - align[1]) : low[0] + (mainSpace - total) * align[0];
  for (Transform* c : self->children()) {
    auto* rt = dynamic_cast<RectTransform*>(c);
    if (!rt || !c->gameObject().activeSelf()) continue;
    glm::vec2 size = rt->sizeDelta();
    if (controlChildCrossSize) size[cross] = crossSpace;
    glm::vec2 anchor(0.0f, 1.0f);  // children are placed from the parent's top-left corner
    glm::vec2 pos(0.0f);
    const glm::vec2 pivot = rt->pivot();
    if (main == 1) {
      // Y grows upwards from the top-left anchor, so going down is negative: pen 25, height 20 and
      // pivot 0.5 give -35.
      pos.y = -(pen + size.y * (1.0f - pivot.y));
      pos.x = low[0] + (crossSpace - size.x) * align[0] + size.x * pivot.x;
    } else {
      pos.x = pen + size.x * pivot.x;
      pos.y = -(high[1] + (crossSpace - size.y) * (1.0f - align[1]) + size.y * (1.0f - pivot.y));
    }
    // Anchors at a single point make the size delta the child's full size, which is how the first
    // pass counts it.
    rt->setAnchors(anchor, anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    pen += size[main] + spacing;
  }
}

}  // namespace ink::ui
