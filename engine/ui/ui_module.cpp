#include "engine/ui/ui_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink {

void installUiModule(Engine& engine) {
  using namespace ui;
  registerComponent<RectTransform>("RectTransform");
  registerComponent<Canvas>("Canvas");
  registerComponent<CanvasScaler>("CanvasScaler");
  registerComponent<CanvasGroup>("CanvasGroup");
  registerComponent<RectMask2D>("RectMask2D");
  registerComponent<Image>("Image");
  registerComponent<Text>("Text");
  registerImageLoaders(engine.resources());
  registerFontLoaders(engine.resources());
  UiSystem& ui = engine.service<UiSystem>();
  engine.addHook(Phase::Render, [&ui] { ui.update(); }, -100);
}

}  // namespace ink
