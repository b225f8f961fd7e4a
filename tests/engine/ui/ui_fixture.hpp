#pragma once
// An engine with the UI module, an overlay canvas over a 800x600 screen, and helpers to add elements to it.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class UiTest : public EngineTest {
 protected:
  void SetUp() override;
  ui::UiSystem& ui() { return engine->service<ui::UiSystem>(); }
  // A child rect with the given anchors/pivot/position/size.
  ui::RectTransform& element(const std::string& name, ui::RectTransform& parent, glm::vec2 anchorMin = {0.5f, 0.5f},
                             glm::vec2 anchorMax = {0.5f, 0.5f}, glm::vec2 position = {0, 0},
                             glm::vec2 size = {100, 100}, glm::vec2 pivot = {0.5f, 0.5f});
  template <class T>
  T& add(const std::string& name, ui::RectTransform& parent, glm::vec2 position = {0, 0}, glm::vec2 size = {100, 100}) {
    return element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size).gameObject().template addComponent<T>();
  }

  ui::Canvas* canvas = nullptr;
  ui::RectTransform* root = nullptr;
};

}  // namespace ink::test
