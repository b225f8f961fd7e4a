#include "engine/ui/ui_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink {

void installUiModule(Engine& engine) {
  using namespace ui;
  registerComponent<RectTransform>("RectTransform");
  registerComponent<Canvas>("Canvas");
  registerComponent<CanvasScaler>("CanvasScaler");
  registerComponent<CanvasGroup>("CanvasGroup");
  registerComponent<RectMask2D>("RectMask2D");
  UiSystem& ui = engine.service<UiSystem>();
  engine.addHook(Phase::Render, [&ui] { ui.update(); }, -100);
}

}  // namespace ink
