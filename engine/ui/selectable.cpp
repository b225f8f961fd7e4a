/*
 * Tracks how the pointer, the selection and the interactable flags affect a widget, and tints its
 * target graphic to match. Events change a few flags and call refreshState(), which works the
 * state out afresh through state() instead of storing it. Enabled widgets sit in a list held by
 * the UI system, which directional navigation searches for a neighbour. select() only asks the
 * event system; the selection flag is set in onSelect() and cleared in onDeselect() or
 * onDisable().
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink::ui {
namespace {
std::vector<Selectable*>& registry() { return Engine::current().service<UiSystem>().selectables; }
glm::vec3 centreOf(const Selectable& s) {
  if (auto* rt = rectOf(s)) return rt->transformPoint(glm::vec3(rt->rect().center(), 0.0f));
  return s.transform().position();
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return registry(); }

void Selectable::refreshSelectablesUnder(const Transform& root) {
  for (Selectable* s : registry())
    if (&s->transform() == &root || s->transform().isChildOf(root)) s->refreshState();
}

void Selectable::onEnable() {
  registry().push_back(this);
  refreshState();
}
void Selectable::onDisable() {
  std::erase(registry(), this);
  // Cleared so that the widget doesn't come back highlighted or pressed when it is enabled again.
  pointerInside_ = pointerDown_ = false;
  if (hasSelection_)
    if (EventSystem* es = EventSystem::current(); es && es->selectedGameObject() == &gameObject())
      es->setSelectedGameObject(nullptr);
  hasSelection_ = false;
  refreshState();
}

void Selectable::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // The selection is dropped only when this object holds it, so another widget's selection
  // survives. The pointer flags are kept, so switching back on under a resting pointer shows
  // Highlighted at once.
  if (!on)
    if (EventSystem* es = EventSystem::current(); es && es->selectedGameObject() == &gameObject())
      es->setSelectedGameObject(nullptr);
  refreshState();
}

bool Selectable::isInteractable() const { return interactable_ && groupsAllowInteraction(*this); }

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return getComponent<Graphic>();
}
void Selectable::setTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  refreshState();
}

// The order of the tests is the priority. Disabled hides everything else, and Pressed needs the
// button held with the pointer inside, so dragging off falls back to Selected or Normal.
SelectionState Selectable::state() const {
  if (!isInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::refreshState() {
  Graphic* g = targetGraphic();
  if (!g) return;
  glm::vec4 c = colors.normalColor;
  switch (state()) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  // The multiplier scales alpha too: a multiplier of 2 turns a disabled alpha of 0.5 into 1.
  g->setTint(c * colors.colorMultiplier);
}

void Selectable::select() {
  if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(&gameObject());
}

void Selectable::onPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  refreshState();
}
void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
  refreshState();
}
void Selectable::onPointerDown(PointerEventData& d) {
  if (d.pointerId != kLeftButton) return;
  if (isInteractable() && navigation.mode != NavigationMode::None) select();
  // Recorded even when the widget is not interactable; state() tests that first and still gives
  // Disabled.
  pointerDown_ = true;
  refreshState();
}
void Selectable::onPointerUp(PointerEventData& d) {
  if (d.pointerId != kLeftButton) return;
  pointerDown_ = false;
  refreshState();
}
void Selectable::onSelect() {
  hasSelection_ = true;
  refreshState();
  onSelected();
}
void Selectable::onDeselect() {
  hasSelection_ = false;
  refreshState();
  onDeselected();
}

// The direction must not be zero, because it is normalised before use. Returns null when no
// candidate lies ahead.
Selectable* Selectable::findSelectable(glm::vec3 direction) const {
  direction = glm::normalize(direction);
  const glm::vec3 from = centreOf(*this);
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* s : registry()) {
    if (s == this || !s->isInteractable() || s->navigation.mode == NavigationMode::None) continue;
    const glm::vec3 offset = centreOf(*s) - from;
    const float along = glm::dot(direction, offset);
    // Drops targets behind or exactly to the side, and also coincident centres, whose zero offset
    // would make the division below 0 / 0.
    if (along <= 0.0f) continue;
    // Favours targets straight ahead over nearer ones off to the side.
    const float score = along / glm::dot(offset, offset);
    // The score equals the cosine of the angle divided by the distance. A target 100 ahead scores
    // 100 / 10000 = 0.01, while one 30 ahead and 80 aside is nearer but scores 30 / 7300 = 0.004.
    // On a tie the earlier one in the list stays.
    if (score > bestScore) bestScore = score, best = s;
  }
  return best;
}

namespace {
// Directions turn with the widget: after a quarter turn anticlockwise about z, its right points
// along world up.
glm::vec3 axisOf(const Selectable& s, glm::vec3 local) {
  return s.transform().rotation() * local;
}
}  // namespace

// An explicit link is returned as it is, with no search when it is empty. Vertical and None give
// null, so a move to the left then leaves the selection alone.
Selectable* Selectable::findSelectableOnLeft() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnLeft.get();
  if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
    return findSelectable(axisOf(*this, {-1, 0, 0}));
  return nullptr;
}
Selectable* Selectable::findSelectableOnRight() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnRight.get();
  if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
    return findSelectable(axisOf(*this, {1, 0, 0}));
  return nullptr;
}
Selectable* Selectable::findSelectableOnUp() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnUp.get();
  if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
    return findSelectable(axisOf(*this, {0, 1, 0}));
  return nullptr;
}
Selectable* Selectable::findSelectableOnDown() const {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnDown.get();
  if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
    return findSelectable(axisOf(*this, {0, -1, 0}));
  return nullptr;
}

void Selectable::onMove(AxisEventData& data) {
  switch (data.moveDir) {
    case MoveDirection::Left: navigate(findSelectableOnLeft()); break;
    case MoveDirection::Right: navigate(findSelectableOnRight()); break;
    case MoveDirection::Up: navigate(findSelectableOnUp()); break;
    case MoveDirection::Down: navigate(findSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

// An explicit link may lead to a disabled or non-interactable widget, so the target is checked
// here; when it fails, the selection stays where it is.
void Selectable::navigate(Selectable* target) {
  if (target && target->isActiveAndEnabled() && target->isInteractable()) target->select();
}

}  // namespace ink::ui
