#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/app/engine.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/input_module.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink::ui {
namespace {
std::vector<EventSystem*>& systems() {
  static std::vector<EventSystem*> list;
  return list;
}
}  // namespace

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().back(); }

void EventSystem::onEnable() { systems().push_back(this); }
void EventSystem::onDisable() { std::erase(systems(), this); }

void EventSystem::setSelectedGameObject(GameObject* object) {
  if (selecting_ || selected_.get() == object) return;
  selecting_ = true;
  if (GameObject* old = selected_.get()) execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.onDeselect(); });
  selected_ = object;
  if (object) execute<ISelectHandler>(object, [](ISelectHandler& h) { h.onSelect(); });
  selecting_ = false;
}

void EventSystem::raycastAll(glm::vec2 screen, std::vector<RaycastHit>& hits) {
  raycastGraphics(Engine::current().service<UiSystem>(), screen, hits);
}

void EventSystem::update() {
  if (current() != this) return;
  if (GameObject* s = selected_.get(); s && !s->activeInHierarchy()) setSelectedGameObject(nullptr);
  for (const auto& c : gameObject().components())
    if (auto* module = dynamic_cast<InputModule*>(c.get()); module && module->isActiveAndEnabled()) {
      module->process(*this);
      return;
    }
}

}  // namespace ink::ui
