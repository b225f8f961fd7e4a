#pragma once
// Per-engine UI state: the enabled canvases, the screen size, and the draw list and raycast targets rebuilt from
// them when anything changed.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/draw_list.hpp"

namespace ink::ui {

class Canvas;
class Graphic;
class Selectable;
class EventSystem;
class Raycaster;
}  // namespace ink::ui
namespace ink {
class ComponentType;
}
namespace ink::ui {

struct RaycastTarget {
  Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;  // the root canvas
  uint32_t batch = 0;
  bool clipped = false;
  glm::vec4 clip{0.0f};
};

class UiSystem : public Service {
 public:
  glm::vec2 screenSize() const { return screen_; }
  void setScreenSize(glm::vec2 pixels);

  // Lays out what changed and rebuilds the draw list; nearly free when nothing changed.
  void update();
  const DrawList& drawList() const { return drawList_; }
  // Raycastable graphics in drawing order (the last drawn is the topmost).
  const std::vector<RaycastTarget>& raycastTargets() const { return targets_; }

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);

  // Enabled selectables and event systems of this engine, in the order they were enabled.
  std::vector<Selectable*> selectables;
  std::vector<EventSystem*> eventSystems;
  // Enabled raycasters of the world beyond the UI, in the order they were enabled.
  std::vector<Raycaster*> raycasters;

 private:
  struct Walk {
    const Canvas* canvas;
    uint32_t batch;
    glm::mat4 toCanvas;  // world to canvas units
    float scale;         // screen pixels per canvas unit
    float alpha;
    bool blocks;
    bool clipped;
    glm::vec4 clip;
  };
  void rebuild();
  void visit(Transform& t, Walk w);
  enum : uint8_t { kRectRole = 1, kGraphicRole = 2, kLayoutRole = 4, kGroupRole = 8, kMaskRole = 16 };
  // What the walk needs to know of a component, cached per component type.
  uint8_t roleOf(const Component& c);
  std::vector<std::pair<const ComponentType*, uint8_t>> roles_;

  glm::vec2 screen_{1280.0f, 720.0f};
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> roots_;
  std::vector<RaycastTarget> targets_;
  DrawList drawList_;
  uint64_t builtRevision_ = 0;
};

// Lays out and rebuilds the current engine's UI now (before measuring or raycasting in the same frame).
void forceUpdateCanvases();

}  // namespace ink::ui
