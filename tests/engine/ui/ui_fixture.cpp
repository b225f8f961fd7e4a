/*
 * Builds the canvas that UI tests share and hangs positioned rects under it. The base SetUp must
 * run first, since the UI module is installed into its engine.
 */
#include "tests/engine/ui/ui_fixture.hpp"

#include "engine/ui/ui_module.hpp"

namespace ink::test {

void UiTest::SetUp() {
  EngineTest::SetUp();
  installUiModule(*engine);
  ui().setScreenSize({800, 600});
  GameObject& object = GameObject::createWith<ui::RectTransform>("Canvas");
  canvas = &object.addComponent<ui::Canvas>();
  root = &canvas->rectTransform();
  ui().update();
}

ui::RectTransform& UiTest::element(const std::string& name, ui::RectTransform& parent, glm::vec2 anchorMin,
                                   glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
  GameObject& object = GameObject::createWith<ui::RectTransform>(name);
  // The cast holds because createWith has just made the object with a RectTransform as its
  // transform.
  auto& rt = static_cast<ui::RectTransform&>(object.transform());
  rt.setParent(&parent, false);
  rt.setAnchors(anchorMin, anchorMax);
  rt.setPivot(pivot);
  rt.setAnchoredPosition(position);
  rt.setSizeDelta(size);
  return rt;
}

}  // namespace ink::test
