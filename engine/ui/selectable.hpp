#pragma once
// Base of interactive widgets: interactable state, colour transitions of a target graphic, the pointer and selection
// state, and keyboard/gamepad navigation to neighbours (explicit links or found by direction).
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/signal.hpp"
#include "engine/scene/field_codecs.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

namespace ink::ui {

struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;

  template <class F>
  static void reflect(F& f) {
    f.field("m_NormalColor", &ColorBlock::normalColor);
    f.field("m_HighlightedColor", &ColorBlock::highlightedColor);
    f.field("m_PressedColor", &ColorBlock::pressedColor);
    f.field("m_SelectedColor", &ColorBlock::selectedColor);
    f.field("m_DisabledColor", &ColorBlock::disabledColor);
    f.field("m_ColorMultiplier", &ColorBlock::colorMultiplier);
  }
};

class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

struct Navigation {
  NavigationMode mode = NavigationMode::Automatic;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Mode", &Navigation::mode);
    f.field("m_SelectOnUp", &Navigation::selectOnUp);
    f.field("m_SelectOnDown", &Navigation::selectOnDown);
    f.field("m_SelectOnLeft", &Navigation::selectOnLeft);
    f.field("m_SelectOnRight", &Navigation::selectOnRight);
  }
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Own flag and every canvas group above.
  bool isInteractable() const;
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  ColorBlock colors;
  // Sets the colours and shows the current state's at once.
  void setColors(const ColorBlock& c) {
    colors = c;
    refreshState();
  }
  Navigation navigation;
  SelectionState state() const;

  // Raised when the event system selects or deselects this object.
  Signal<> onSelected;
  Signal<> onDeselected;
  void select();

  Selectable* findSelectableOnLeft() const;
  Selectable* findSelectableOnRight() const;
  Selectable* findSelectableOnUp() const;
  Selectable* findSelectableOnDown() const;
  // The nearest interactable selectable whose centre lies in `direction` (world space) from this one.
  Selectable* findSelectable(glm::vec3 direction) const;
  static const std::vector<Selectable*>& allSelectables();
  // Re-applies the state colours below `root` (after a canvas group changed what is interactable).
  static void refreshSelectablesUnder(const Transform& root);

  void onEnable() override;
  void onDisable() override;
  void onPointerEnter(PointerEventData&) override;
  void onPointerExit(PointerEventData&) override;
  void onPointerDown(PointerEventData&) override;
  void onPointerUp(PointerEventData&) override;
  void onSelect() override;
  void onDeselect() override;
  void onMove(AxisEventData&) override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Interactable", &Selectable::interactable_);
    f.field("m_TargetGraphic", &Selectable::targetGraphic_);
    f.field("m_Colors", &Selectable::colors);
    f.field("m_Navigation", &Selectable::navigation);
  }

 protected:
  // Re-applies the colour of the current state to the target graphic.
  void refreshState();
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;

 private:
  void navigate(Selectable* target);
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
};

}  // namespace ink::ui

template <>
struct ink::EnumNames<ink::ui::NavigationMode> {
  using M = ink::ui::NavigationMode;
  static constexpr std::pair<const char*, M> values[] = {{"None", M::None},
                                                         {"Horizontal", M::Horizontal},
                                                         {"Vertical", M::Vertical},
                                                         {"Automatic", M::Automatic},
                                                         {"Explicit", M::Explicit}};
};
