/*
 * Keeps a toggle's value, its graphic and its group in step. Clicks and submits end in set, which
 * stores the value, has the group turn the others off, updates the graphic and signals last.
 * Enabling joins the group and disabling leaves it.
 */
#include "engine/ui/toggle.hpp"

#include <algorithm>

namespace ink::ui {

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  // Also ends feedback loops: a handler that writes the same value back changes nothing.
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  // A group that must keep one on refuses to turn its last one off.
  if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff && g->activeToggle() == this) return;
  isOn_ = on;
  // Runs after isOn_ is stored, so the others' handlers already see this toggle on, and their
  // false signals come before its true.
  if (on && g && isActiveAndEnabled()) g->turnedOn(*this, notify);
  showGraphic();
  if (notify) onValueChanged(isOn_);
}

void Toggle::setGroup(ToggleGroup* group) {
  // Without this the old group would keep a pointer to a toggle that has moved on.
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->add(*this);
    if (isOn_) group->turnedOn(*this, true);
  }
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = g;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData& data) {
  if (data.pointerId == kLeftButton) onSubmit();
}
void Toggle::onSubmit() {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) {
    g->add(*this);
    if (isOn_) g->turnedOn(*this, true);
  }
  showGraphic();
}
void Toggle::onDisable() {
  if (ToggleGroup* g = group_.get()) g->remove(*this);
  Selectable::onDisable();
}

void ToggleGroup::add(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}
void ToggleGroup::remove(Toggle& t) { std::erase(toggles_, &t); }

// Writes isOn_ directly, because set would refuse to turn off the group's active toggle.
void ToggleGroup::turnedOn(Toggle& on, bool notify) {
  for (Toggle* t : toggles_)
    if (t != &on && t->isOn_) {
      t->isOn_ = false;
      t->showGraphic();
      if (notify) t->onValueChanged(false);
    }
}

bool ToggleGroup::anyTogglesOn() const { return activeToggle() != nullptr; }
Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn_) return t;
  return nullptr;
}
void ToggleGroup::setAllTogglesOff(bool notify) {
  for (Toggle* t : toggles_)
    if (t->isOn_) {
      t->isOn_ = false;
      t->showGraphic();
      if (notify) t->onValueChanged(false);
    }
}

}  // namespace ink::ui
