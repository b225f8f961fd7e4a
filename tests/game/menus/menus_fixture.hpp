#pragma once
// An engine with tweens and the UI, and builders for a controller over a canvas with a child "Visuals" rectangle.
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_module.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_module.hpp"
#include "framework/ui/framework_ui_module.hpp"
#include "tests/support/engine_fixture.hpp"

class MenusTest : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ink::installTweenModule(*engine);
    ink::installUiModule(*engine);
    QEL::UI::installFrameworkUi();
  }

  static ink::ui::RectTransform& rectOf(ink::GameObject& o) { return static_cast<ink::ui::RectTransform&>(o.transform()); }

  // A controller whose own rectangle is `contentHeight` high, with visuals `visualsHeight` high resting at (10, 50).
  template <class C>
  C& makeController(float visualsHeight = 200.0f, float contentHeight = 300.0f, bool withGroup = false) {
    ink::GameObject& panel = ink::GameObject::createWith<ink::ui::RectTransform>("Panel");
    rectOf(panel).setSizeDelta({400.0f, contentHeight});
    panel.addComponent<ink::ui::Canvas>();
    ink::GameObject& visuals = ink::GameObject::createWith<ink::ui::RectTransform>("Visuals");
    visuals.transform().setParent(&panel.transform(), false);
    rectOf(visuals).setSizeDelta({320.0f, visualsHeight});
    rectOf(visuals).setAnchoredPosition({10.0f, 50.0f});
    if (withGroup) group = &visuals.addComponent<ink::ui::CanvasGroup>();
    this->visuals = &rectOf(visuals);
    C& c = panel.addComponent<C>();
    c.m_Visuals = ink::Ref<ink::ui::RectTransform>(this->visuals);
    return c;
  }

  ink::ui::RectTransform* visuals = nullptr;
  ink::ui::CanvasGroup* group = nullptr;
};
