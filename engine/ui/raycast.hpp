#pragma once
// Which graphics lie under a screen point, topmost first (canvas sorting, then hierarchy order), and where a screen
// point falls inside a rect.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/rect_transform.hpp"

namespace ink::ui {

class Graphic;
class Canvas;
class UiSystem;

struct RaycastHit {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  const Canvas* canvas = nullptr;
};

// Clears `hits` and fills it with the raycast targets under `screen`.
void raycastGraphics(UiSystem& ui, glm::vec2 screen, std::vector<RaycastHit>& hits);
// The point of `rect`'s plane under the screen point, in the rect's local units; false when the ray misses it.
bool screenPointToLocal(const RectTransform& rect, glm::vec2 screen, glm::vec2& local);

}  // namespace ink::ui
