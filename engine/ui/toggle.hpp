/*
 * Toggle holds the value and a reference to its group, while ToggleGroup lists its members and
 * reaches into their private state to switch them. Each is the other's friend, so joining, leaving
 * and exclusion stay out of the public interface.
 */
#pragma once
// An on/off widget with a checkmark graphic; toggles in a group behave as radio buttons.
#include <vector>

#include "engine/ui/selectable.hpp"

namespace ink::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool isOn() const { return isOn_; }
  // Raises onValueChanged only when the value changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* g);
  Signal<bool> onValueChanged;

  void onPointerClick(PointerEventData& data) override;
  void onSubmit() override;
  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    Selectable::reflect(f);
    f.field("m_IsOn", &Toggle::isOn_);
    f.field("m_Group", &Toggle::group_);
    f.field("m_Graphic", &Toggle::graphic_);
  }

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void showGraphic();
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

class ToggleGroup : public Behaviour {
 public:
  // While false, set refuses to turn off the active toggle of the group; setAllTogglesOff does not
  // look at it.
  bool allowSwitchOff = false;
  bool anyTogglesOn() const;
  Toggle* activeToggle() const;
  void setAllTogglesOff(bool notify = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  template <class F>
  static void reflect(F& f) { f.field("m_AllowSwitchOff", &ToggleGroup::allowSwitchOff); }

 private:
  friend class Toggle;
  void add(Toggle& t);
  void remove(Toggle& t);
  void turnedOn(Toggle& t, bool notify);
  // Pointers not owned by the group, in joining order and without duplicates. activeToggle returns
  // the first one that is on.
  std::vector<Toggle*> toggles_;
};

}  // namespace ink::ui
