/*
 * Holds the subtree settings and answers whether the groups above an object let it be used.
 * Changes to a group or mask call touchUi(), and a change of interactability also refreshes the
 * selectables below.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {

void CanvasGroup::setAlpha(float a) {
  if (alpha_ == a) return;
  alpha_ = a;
  touchUi();
}
void CanvasGroup::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // An inactive group is ignored by groupsAllowInteraction(), so there is nothing to refresh until
  // it is active.
  if (isActiveAndEnabled()) Selectable::refreshSelectablesUnder(transform());
  touchUi();
}
void CanvasGroup::setBlocksRaycasts(bool on) {
  blocksRaycasts_ = on;
  touchUi();
}
void CanvasGroup::setIgnoreParentGroups(bool on) {
  ignoreParentGroups_ = on;
  touchUi();
}
void CanvasGroup::onEnable() { touchUi(); }
void CanvasGroup::onDisable() { touchUi(); }

// Goes from the object upwards, and the first group to decide ends the walk. An interactable group
// that ignores its parents gives true even below a blocked one, but a group that is itself not
// interactable blocks whatever its ignore setting.
bool groupsAllowInteraction(const Component& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

void RectMask2D::onEnable() { touchUi(); }
void RectMask2D::onDisable() { touchUi(); }

}  // namespace ink::ui
