/*
 * Connects the UI to an engine in three steps: component types, resource loaders, then the hook
 * that updates the UI each frame. Types are registered without naming an engine, while the loaders
 * and the hook belong to the engine passed in.
 */
#include "engine/ui/ui_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_module.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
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
  // The string is the name a type is registered under, independent of the C++ name, so renaming a
  // class need not change it.
  registerComponent<RectTransform>("RectTransform");
  registerComponent<Canvas>("Canvas");
  registerComponent<CanvasScaler>("CanvasScaler");
  registerComponent<CanvasGroup>("CanvasGroup");
  registerComponent<RectMask2D>("RectMask2D");
  registerComponent<Image>("Image");
  registerComponent<Text>("Text");
  registerComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
  registerComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registerComponent<EventSystem>("EventSystem");
  registerComponent<InputModule>("InputModule");
  registerComponent<Button>("Button");
  registerComponent<Toggle>("Toggle");
  registerComponent<ToggleGroup>("ToggleGroup");
  registerComponent<Slider>("Slider");
  registerComponent<Dropdown>("Dropdown");
  registerComponent<ScrollRect>("ScrollRect");
  registerImageLoaders(engine.resources());
  registerFontLoaders(engine.resources());
  UiSystem& ui = engine.service<UiSystem>();
  // The hook keeps a reference to the service, so the service has to live as long as the hook can
  // run.
  engine.addHook(Phase::Render, [&ui] { ui.update(); }, -100);
}

}  // namespace ink
