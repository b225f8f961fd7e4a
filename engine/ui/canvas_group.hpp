#pragma once
// Settings for a whole subtree: alpha multiplied down the hierarchy, whether its selectables are interactable and
// whether its graphics receive pointer rays.
#include "engine/core/component.hpp"

namespace ink::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool on);

  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Alpha", &CanvasGroup::alpha_);
    f.field("m_Interactable", &CanvasGroup::interactable_);
    f.field("m_BlocksRaycasts", &CanvasGroup::blocksRaycasts_);
    f.field("m_IgnoreParentGroups", &CanvasGroup::ignoreParentGroups_);
  }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Whether groups above `object` (itself included) let its selectables be used.
bool groupsAllowInteraction(const Component& object);

// Clips the graphics below it to its rect (scroll views' viewports).
class RectMask2D : public Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace ink::ui
