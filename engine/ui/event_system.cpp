/*
 * Tracks the enabled event systems in a list on the UiSystem and lets the last one drive input.
 * Each update of that one drops a selection that has become inactive, then hands control to one
 * input module. Selection changes send deselect and select events through the handler interfaces.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/app/engine.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/input_module.hpp"
#include "engine/ui/raycaster.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink::ui {
namespace {
std::vector<EventSystem*>* systems() {
  Engine* engine = Engine::tryCurrent();
  return engine ? &engine->service<UiSystem>().eventSystems : nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
  auto* list = systems();
  return list && !list->empty() ? list->back() : nullptr;
}

void EventSystem::onEnable() { systems()->push_back(this); }
// Removes this system wherever it stands in the list; if it was last, the one enabled before it
// becomes current again.
void EventSystem::onDisable() {
  if (auto* list = systems()) std::erase(*list, this);
}

void EventSystem::setSelectedGameObject(GameObject* object) {
  // The flag makes a selection change requested from inside a deselect or select handler have no
  // effect, which prevents endless recursion.
  if (selecting_ || selected_.get() == object) return;
  selecting_ = true;
  if (GameObject* old = selected_.get()) execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.onDeselect(); });
  selected_ = object;
  if (object) execute<ISelectHandler>(object, [](ISelectHandler& h) { h.onSelect(); });
  selecting_ = false;
}

// The same vector is handed to the graphics and then to each raycaster, without being cleared
// here.
void EventSystem::raycastAll(glm::vec2 screen, std::vector<RaycastHit>& hits) {
  UiSystem& ui = Engine::current().service<UiSystem>();
  raycastGraphics(ui, screen, hits);
  for (Raycaster* raycaster : ui.raycasters) raycaster->raycast(screen, ui.screenSize(), hits);
}

void EventSystem::update() {
  if (current() != this) return;
  if (GameObject* s = selected_.get(); s && !s->activeInHierarchy()) setSelectedGameObject(nullptr);
  for (const auto& c : gameObject().components())
    if (auto* module = dynamic_cast<InputModule*>(c.get()); module && module->isActiveAndEnabled()) {
      module->process(*this);
      // Only the first active module runs, and the loop ends before touching a component list that
      // handlers may have changed.
      return;
    }
}

}  // namespace ink::ui
