#pragma once
// Finding the game's screens in their UI layers and where their graphics land on the screen, for tests that point
// and click at them.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"

// The first live screen of type T in a layer, or null.
template <class T>
T* shownIn(std::string_view layer) {
  QEL::UI::UIManager* manager = GameManager::Instance().UIManager.get();
  if (!manager) return nullptr;
  for (ink::Transform* child : manager->Layer(layer).node().children())
    if (T* c = child->gameObject().getComponent<T>(); c && !c->IsDisposed && !child->gameObject().isDestroyRequested())
      return c;
  return nullptr;
}

// Every live screen of type T in a layer, oldest first.
template <class T>
std::vector<T*> allShownIn(std::string_view layer) {
  std::vector<T*> found;
  QEL::UI::UIManager* manager = GameManager::Instance().UIManager.get();
  if (!manager) return found;
  for (ink::Transform* child : manager->Layer(layer).node().children())
    if (T* c = child->gameObject().getComponent<T>(); c && !c->IsDisposed && !child->gameObject().isDestroyRequested())
      found.push_back(c);
  return found;
}

// The screen pixel (origin bottom-left) at the centre of a graphic's rect, as the last UI update placed it (its
// corners are in the root rect's own space, which canvas units count from its lower-left corner).
inline glm::vec2 screenCentreOf(const ink::ui::Graphic& graphic) {
  const glm::vec2* c = graphic.canvasCorners();
  ink::ui::Canvas& root = graphic.canvas()->rootCanvas();
  const glm::vec2 middle = (c[0] + c[2]) * 0.5f - root.rectTransform().rect().min;
  return root.canvasToScreen(middle);
}
