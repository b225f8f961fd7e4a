#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_module.hpp"
#include "tests/engine/ui/event_fixture.hpp"

namespace ink::test {
namespace {


class EventSystemTest : public EventTest {
 protected:
  ui::Button& button(ui::RectTransform& parent, const std::string& name, glm::vec2 pos, int& clicks) {
    ui::RectTransform& rt = element(name, parent, {.5f, .5f}, {.5f, .5f}, pos, {100, 40});
    rt.gameObject().addComponent<ui::Image>();
    auto& b = rt.gameObject().addComponent<ui::Button>();
    b.onClick.connect([&clicks] { ++clicks; });
    return b;
  }
};

// Records every pointer event it gets as "name:event:pointerId".
class Recorder : public Behaviour, public ui::IPointerEnterHandler, public ui::IPointerExitHandler,
                 public ui::IPointerDownHandler, public ui::IPointerUpHandler, public ui::IPointerClickHandler {
 public:
  std::vector<std::string>* out = nullptr;
  void note(const char* what, const ui::PointerEventData& d) {
    out->push_back(gameObject().name() + ":" + what + ":" + std::to_string(d.pointerId));
  }
  void onPointerEnter(ui::PointerEventData& d) override { note("enter", d); }
  void onPointerExit(ui::PointerEventData& d) override { note("exit", d); }
  void onPointerDown(ui::PointerEventData& d) override { note("down", d); }
  void onPointerUp(ui::PointerEventData& d) override { note("up", d); }
  void onPointerClick(ui::PointerEventData& d) override { note("click", d); }
};

TEST_F(EventSystemTest, ClicksGoToTheTopmostGraphicOnly) {
  int below = 0, above = 0, otherCanvas = 0;
  button(*root, "below", {0, 0}, below);
  button(*root, "above", {20, 0}, above);  // later sibling: drawn over the first
  click({410, 300});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  click({355, 300});  // only the lower one is there
  EXPECT_EQ(below, 1);

  // The canvas sorted higher wins whichever came first, and a graphic that is no raycast target never blocks.
  GameObject& top = GameObject::createWith<ui::RectTransform>("Top");
  auto& topCanvas = top.addComponent<ui::Canvas>();
  topCanvas.setSortingOrder(5);
  button(topCanvas.rectTransform(), "popup", {20, 0}, otherCanvas);
  auto& cover = add<ui::Image>("cover", *root, {0, 0}, {800, 600});
  cover.setRaycastTarget(false);
  click({410, 300});
  EXPECT_EQ(otherCanvas, 1);
  EXPECT_EQ(above, 1);
  topCanvas.setSortingOrder(-5);
  click({410, 300});
  EXPECT_EQ(above, 2);
}

TEST_F(EventSystemTest, CanvasGroupsBlockRaycastsAndInteraction) {
  int below = 0, above = 0;
  ui::Button& lower = button(*root, "below", {0, 0}, below);
  ui::Button& upper = button(*root, "above", {0, 0}, above);
  auto& group = upper.gameObject().addComponent<ui::CanvasGroup>();
  group.setBlocksRaycasts(false);
  click({400, 300});
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 1) << "rays pass through a non-blocking group";

  auto& lowerGroup = lower.gameObject().addComponent<ui::CanvasGroup>();
  lowerGroup.setInteractable(false);
  click({400, 300});
  EXPECT_EQ(below, 1) << "not interactable";
  EXPECT_EQ(lower.state(), ui::SelectionState::Disabled);
}

TEST_F(EventSystemTest, PointerHandlersOnAnyBehaviourGetEnterDownUpClickExit) {
  std::vector<std::string> log;
  ui::RectTransform& panel = element("panel", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
  panel.gameObject().addComponent<Recorder>().out = &log;
  ui::RectTransform& inner = element("inner", panel, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 50});
  inner.gameObject().addComponent<ui::Image>();
  inner.gameObject().addComponent<Recorder>().out = &log;
  panel.gameObject().addComponent<ui::Image>();

  pointer->moveTo({400, 300});
  frames(1);
  EXPECT_THAT(log, ::testing::ElementsAre("inner:enter:-1", "panel:enter:-1"));
  log.clear();
  click({400, 300}, 1);  // right button
  EXPECT_THAT(log, ::testing::ElementsAre("inner:down:-2", "inner:up:-2", "inner:click:-2"));
  log.clear();
  pointer->moveTo({330, 300});  // still over the panel only
  frames(1);
  EXPECT_THAT(log, ::testing::ElementsAre("inner:exit:-1"));
  log.clear();
  pointer->moveTo({10, 10});
  frames(1);
  EXPECT_THAT(log, ::testing::ElementsAre("panel:exit:-1"));
  EXPECT_TRUE(module->buttonState(ui::kMiddleButton).pressed == false);
}

TEST_F(EventSystemTest, PressingElsewhereReleasesAndButtonsShowTheirState) {
  int clicks = 0;
  ui::Button& b = button(*root, "b", {0, 0}, clicks);
  auto* image = b.getComponent<ui::Image>();
  b.colors.highlightedColor = {0, 1, 0, 1};
  b.colors.pressedColor = {1, 0, 0, 1};
  pointer->moveTo({400, 300});
  frames(1);
  EXPECT_EQ(image->tint(), glm::vec4(0, 1, 0, 1));
  pointer->press();
  frames(1);
  EXPECT_EQ(image->tint(), glm::vec4(1, 0, 0, 1));
  pointer->moveTo({10, 10});  // released outside: no click
  pointer->release();
  frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events->selectedGameObject(), &b.gameObject()) << "pressing selected it";
  click({10, 10});
  EXPECT_EQ(events->selectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, NavigationMovesTheSelectionAndSubmitClicks) {
  int a = 0, b = 0, c = 0;
  ui::Button& top = button(*root, "top", {0, 100}, a);
  ui::Button& middle = button(*root, "middle", {0, 0}, b);
  ui::Button& bottom = button(*root, "bottom", {0, -100}, c);
  ui::Button& side = button(*root, "side", {250, 0}, c);
  std::vector<std::string> log;
  for (ui::Button* x : {&top, &middle, &bottom}) {
    x->onSelected.connect([&log, x] { log.push_back("select " + x->name()); });
    x->onDeselected.connect([&log, x] { log.push_back("deselect " + x->name()); });
  }
  events->setFirstSelected(&top.gameObject());
  move({0, -1});  // nothing selected yet: the first selected
  EXPECT_EQ(events->selectedGameObject(), &top.gameObject());
  move({0, -1});
  move({0, -1});
  EXPECT_EQ(events->selectedGameObject(), &bottom.gameObject());
  move({0, -1});
  EXPECT_EQ(events->selectedGameObject(), &bottom.gameObject()) << "nothing further down";
  EXPECT_THAT(log, ::testing::ElementsAre("select top", "deselect top", "select middle", "deselect middle",
                                          "select bottom"));
  middle.select();
  move({1, 0});
  EXPECT_EQ(events->selectedGameObject(), &side.gameObject());

  // Explicit links override the geometry.
  side.navigation.mode = ui::NavigationMode::Explicit;
  side.navigation.selectOnLeft = &top;
  move({-1, 0});
  EXPECT_EQ(events->selectedGameObject(), &top.gameObject());
  pointer->submit();
  frames(1);
  EXPECT_EQ(a, 1);
  top.setInteractable(false);
  EXPECT_EQ(events->selectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, HeldDirectionRepeatsAfterTheDelay) {
  int n = 0;
  ui::Button* buttons[6];
  for (int i = 0; i < 6; ++i) buttons[i] = &button(*root, "b" + std::to_string(i), {0, 200.0f - 60 * i}, n);
  buttons[0]->select();
  pointer->setMoveAxis({0, -1});
  frames(1);   // first move at once
  frames(30);  // 0.5 s: the delay, then repeats every 0.1 s
  frames(6);
  pointer->setMoveAxis({0, 0});
  const GameObject* selected = events->selectedGameObject();
  int index = 0;
  for (int i = 0; i < 6; ++i)
    if (selected == &buttons[i]->gameObject()) index = i;
  EXPECT_EQ(index, 2);
}

}  // namespace
}  // namespace ink::test
