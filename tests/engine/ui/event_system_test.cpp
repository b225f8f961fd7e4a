/*
 * Drives a fake pointer over UI built in code or loaded from a scene, and checks which object gets
 * each hover, press, click and selection. Tests place elements, set the pointer's state and then
 * run frames, because the input module reads the pointer once per frame; click and move bundle
 * these steps. Hits are judged by counters and logs hooked to the handlers, selection by asking
 * the event system. Positions are screen pixels with the origin at the bottom left of an 800x600
 * screen, so an element at {0, 0} with centred anchors sits at (400, 300).
 */
#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "tests/engine/ui/event_fixture.hpp"

namespace ink::test {
namespace {


class EventSystemTest : public EventTest {
 protected:
  // Makes a 100x40 button whose centre lies pos away from the parent's centre. The counter is
  // captured by reference, so it must outlive every click on the button.
  ui::Button& button(ui::RectTransform& parent, const std::string& name, glm::vec2 pos, int& clicks) {
    ui::RectTransform& rt = element(name, parent, {.5f, .5f}, {.5f, .5f}, pos, {100, 40});
    // The Image is both what rays hit and what the button tints to show its state.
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
  // Not owned, and note() uses it unchecked, so it must be set before the first event arrives.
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
  // This one spans x 350 to 450 and the next 370 to 470, so x = 410 lies in both and x = 355 in
  // the first alone.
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
  // As the last sibling it lies over the whole root canvas and would swallow the next clicks if it
  // were still a raycast target.
  auto& cover = add<ui::Image>("cover", *root, {0, 0}, {800, 600});
  cover.setRaycastTarget(false);
  click({410, 300});
  EXPECT_EQ(otherCanvas, 1);
  // Unchanged, since the popup took the click although "above" lies under the same point.
  EXPECT_EQ(above, 1);
  // Sorted below the root canvas, the popup loses the same point to "above", and the cover still
  // lets the ray through.
  topCanvas.setSortingOrder(-5);
  click({410, 300});
  EXPECT_EQ(above, 2);
}

TEST_F(EventSystemTest, CanvasGroupsBlockRaycastsAndInteraction) {
  int below = 0, above = 0;
  ui::Button& lower = button(*root, "below", {0, 0}, below);
  ui::Button& upper = button(*root, "above", {0, 0}, above);
  // The two buttons overlap exactly, so the group on the upper one alone decides which of them is
  // hit.
  auto& group = upper.gameObject().addComponent<ui::CanvasGroup>();
  group.setBlocksRaycasts(false);
  click({400, 300});
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 1) << "rays pass through a non-blocking group";

  auto& lowerGroup = lower.gameObject().addComponent<ui::CanvasGroup>();
  lowerGroup.setInteractable(false);
  // The upper button still lets rays through, so the click does reach the lower one and is refused
  // there because of its group.
  click({400, 300});
  EXPECT_EQ(below, 1) << "not interactable";
  EXPECT_EQ(lower.state(), ui::SelectionState::Disabled);
}

TEST_F(EventSystemTest, PointerHandlersOnAnyBehaviourGetEnterDownUpClickExit) {
  std::vector<std::string> log;
  // The panel covers x 300 to 500 and the inner element x 375 to 425. At x = 400 both are under
  // the pointer, at x = 330 just the panel.
  ui::RectTransform& panel = element("panel", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
  panel.gameObject().addComponent<Recorder>().out = &log;
  ui::RectTransform& inner = element("inner", panel, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 50});
  inner.gameObject().addComponent<ui::Image>();
  inner.gameObject().addComponent<Recorder>().out = &log;
  // Gives the panel a graphic of its own to hit. Without it the move to x = 330 would find nothing
  // and the panel would log its exit too early.
  panel.gameObject().addComponent<ui::Image>();

  pointer->moveTo({400, 300});
  frames(1);
  // One hit on the child enters the parent as well, innermost first. Hover events carry id -1.
  EXPECT_THAT(log, ::testing::ElementsAre("inner:enter:-1", "panel:enter:-1"));
  log.clear();
  click({400, 300}, 1);  // right button
  // Press, release and click stop at the innermost handler, unlike enter, so the panel logs
  // nothing. The right button reports id -2.
  EXPECT_THAT(log, ::testing::ElementsAre("inner:down:-2", "inner:up:-2", "inner:click:-2"));
  log.clear();
  pointer->moveTo({330, 300});  // still over the panel only
  frames(1);
  // The panel gets no second enter and no exit, because the pointer went from its child to the
  // panel itself.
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
  // Unlike colours for hover and press let the tint tell which state the button is in.
  b.colors.highlightedColor = {0, 1, 0, 1};
  b.colors.pressedColor = {1, 0, 0, 1};
  pointer->moveTo({400, 300});
  frames(1);
  EXPECT_EQ(image->tint(), glm::vec4(0, 1, 0, 1));
  pointer->press();
  frames(1);
  EXPECT_EQ(image->tint(), glm::vec4(1, 0, 0, 1));
  // Move and release fall in the same frame, so the release is already seen outside the button.
  pointer->moveTo({10, 10});  // released outside: no click
  pointer->release();
  frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events->selectedGameObject(), &b.gameObject()) << "pressing selected it";
  // A press on empty space clears the selection.
  click({10, 10});
  EXPECT_EQ(events->selectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, NavigationMovesTheSelectionAndSubmitClicks) {
  int a = 0, b = 0, c = 0;
  // Three buttons form a column at x = 0 and "side" stands 250 to the right on the middle row, so
  // each direction has one clear neighbour.
  ui::Button& top = button(*root, "top", {0, 100}, a);
  ui::Button& middle = button(*root, "middle", {0, 0}, b);
  ui::Button& bottom = button(*root, "bottom", {0, -100}, c);
  ui::Button& side = button(*root, "side", {250, 0}, c);
  std::vector<std::string> log;
  for (ui::Button* x : {&top, &middle, &bottom}) {
    // The log is captured by reference but x by value, as the loop variable is gone by the time
    // the signal fires.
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
  // The old button is deselected before the new one is selected, and the move that found no
  // neighbour leaves no entry.
  EXPECT_THAT(log, ::testing::ElementsAre("select top", "deselect top", "select middle", "deselect middle",
                                          "select bottom"));
  middle.select();
  move({1, 0});
  EXPECT_EQ(events->selectedGameObject(), &side.gameObject());

  // Explicit links override the geometry.
  side.navigation.mode = ui::NavigationMode::Explicit;
  // By position, left of "side" would be "middle". The link leads to "top" instead.
  side.navigation.selectOnLeft = &top;
  move({-1, 0});
  EXPECT_EQ(events->selectedGameObject(), &top.gameObject());
  // Submit acts as a click on the selected button, here "top", wherever the pointer is.
  pointer->submit();
  frames(1);
  EXPECT_EQ(a, 1);
  // Disabling the selected button drops the selection at once, with no frame in between.
  top.setInteractable(false);
  EXPECT_EQ(events->selectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, HeldDirectionRepeatsAfterTheDelay) {
  int n = 0;
  ui::Button* buttons[6];
  // The column runs down from y = 200 in steps of 60: 200, 140, 80, 20, -40, -100. Being taller
  // than the moves expected, it cannot stop them at its end.
  for (int i = 0; i < 6; ++i) buttons[i] = &button(*root, std::string("b") + std::to_string(i), {0, 200.0f - 60 * i}, n);
  buttons[0]->select();
  pointer->setMoveAxis({0, -1});
  frames(1);   // first move at once
  frames(30);  // 0.5 s: the delay, then repeats every 0.1 s
  frames(6);
  pointer->setMoveAxis({0, 0});
  const GameObject* selected = events->selectedGameObject();
  // Stays 0 if no button matches, which fails the check below as well.
  int index = 0;
  for (int i = 0; i < 6; ++i)
    if (selected == &buttons[i]->gameObject()) index = i;
  // Two steps down in 37 frames: the move made at once and a single repeat.
  EXPECT_EQ(index, 2);
}

// A game's own module: here the right button acts as the left one.
class SwappedButtonsModule : public ui::InputModule {
 protected:
  void readFrame() override {
    // Must come first: it fills buttons_ from the source, and the swap works on those fresh
    // values.
    InputModule::readFrame();
    buttons_[0] = buttons_[1];
    // Emptied so that one press of the right button is not reported under both buttons.
    buttons_[1] = {};
  }
};

TEST_F(EventSystemTest, GamesSpecialiseTheInputModule) {
  // The frame after destroy lets the old module go before the new one is added, so that one module
  // alone drives the events. The fixture's module must not be used from here on.
  destroy(*module);
  frames(1);
  auto& custom = events->gameObject().addComponent<SwappedButtonsModule>();
  custom.setSource(pointer);
  int clicks = 0;
  button(*root, "b", {0, 0}, clicks);
  click({400, 300}, 0);
  // The real left button's state is overwritten by that of the idle right one, so nothing is
  // pressed.
  EXPECT_EQ(clicks, 0);
  pointer->moveTo({400, 300});
  // Press and release are done by hand here, since the held state can be read just between them.
  pointer->press(1);
  frames(1);
  EXPECT_TRUE(custom.buttonState(ui::kLeftButton).held);
  EXPECT_EQ(custom.hovered()->name(), "b");
  pointer->release(1);
  frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CameraAndWorldCanvasesTakeRaysThroughTheirCamera) {
  ui::CameraView view;  // at the origin looking down +Z
  view.fieldOfView = 60;
  view.aspect = 800.0f / 600.0f;
  canvas->setRenderMode(ui::RenderMode::ScreenSpaceCamera);
  canvas->setPlaneDistance(5);
  // The callback reads view by reference, so view must live as long as the canvases ask for it.
  canvas->setRenderCamera([&view] { return view; });
  int centre = 0, corner = 0;
  button(*root, "centre", {0, 0}, centre);
  ui::Button& c = button(*root, "corner", {0, 0}, corner);
  auto& crt = *ui::rectOf(c);
  // With anchor and pivot both at the top right, the button covers x 700 to 800 and y 560 to 600,
  // which holds the click at (790, 590).
  crt.setAnchors({1, 1}, {1, 1});
  crt.setPivot({1, 1});
  click({400, 300});
  click({790, 590});
  EXPECT_EQ(centre, 1);
  EXPECT_EQ(corner, 1);

  // A world canvas: a 2x1 sign 10 units ahead, turned to face the camera.
  GameObject& sign = GameObject::createWith<ui::RectTransform>("Sign");
  auto& world = sign.addComponent<ui::Canvas>();
  world.setRenderMode(ui::RenderMode::WorldSpace);
  world.setRenderCamera([&view] { return view; });
  world.setSortingOrder(1);
  auto& signRect = world.rectTransform();
  signRect.setSizeDelta({200, 100});
  // 200x100 canvas units at 0.01 give the 2x1 sign. Ten units ahead, a 60 degree view is about
  // 11.5 units high, so the sign is roughly 104x52 pixels around the screen centre.
  signRect.setLocalScale({0.01f, 0.01f, 0.01f});
  signRect.setPosition({0, 0, 10});
  int signClicks = 0;
  ui::Button& b = button(signRect, "sign button", {0, 0}, signClicks);
  // Stretched anchors with no extra size make the button fill the sign.
  ui::rectOf(b)->setAnchors({0, 0}, {1, 1});
  ui::rectOf(b)->setSizeDelta({0, 0});
  canvas->setRenderMode(ui::RenderMode::ScreenSpaceOverlay);  // out of the way: the overlay's buttons are elsewhere
  // Hides the first canvas's buttons, so they neither take the click nor add a batch to the draw
  // list.
  root->gameObject().setActive(false);
  click({400, 300});
  EXPECT_EQ(signClicks, 1);
  click({400, 20});  // below the sign
  EXPECT_EQ(signClicks, 1);
  const auto& batches = ui().drawList().batches;
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].mode, ui::RenderMode::WorldSpace);
  EXPECT_TRUE(batches[0].depthTest);
  // The sign's scale and its place at z = 10 travel in the batch's matrix.
  EXPECT_EQ(batches[0].canvasToWorld, signRect.localToWorldMatrix());
}

TEST_F(EventSystemTest, GroupInteractabilityShowsOnItsButtons) {
  int clicks = 0;
  ui::Button& b = button(*root, "b", {0, 0}, clicks);
  auto& group = root->gameObject().addComponent<ui::CanvasGroup>();
  group.setInteractable(false);
  // No frame runs between the setter and this check, so a change on the group must reach the
  // buttons below it immediately.
  EXPECT_EQ(b.getComponent<ui::Image>()->tint(), b.colors.disabledColor);
  group.setInteractable(true);
  EXPECT_EQ(b.getComponent<ui::Image>()->tint(), b.colors.normalColor);
}

TEST_F(EventSystemTest, UiFromASceneFile) {
  writeContent("Scenes/Menu.scene", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "m_SortingOrder": 2},
      {"type": "CanvasScaler", "m_UiScaleMode": "ScaleWithScreenSize", "m_ReferenceResolution": [400, 300]}],
     "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "m_SizeDelta": [100, 40]},
        {"type": "Image", "m_Color": "#FF8800"},
        {"type": "Button", "m_Colors": {"m_HighlightedColor": "#00FF00"},
         "m_Navigation": {"m_Mode": "Explicit", "m_SelectOnDown": {"ref": "Canvas/Quit", "component": "Button"}}}]},
      {"name": "Quit", "components": [
        {"type": "RectTransform", "m_AnchoredPosition": [0, -60], "m_SizeDelta": [100, 40]},
        {"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Label", "components": [
         {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
         {"type": "Text", "m_Text": "<b>Quit</b>", "m_FontSize": 20, "m_Alignment": "MiddleCenter",
          "m_RaycastTarget": false}]}]}]}]})");
  // Hides the fixture's own canvas, leaving the loaded one to take the clicks.
  root->gameObject().setActive(false);
  engine->scenes().loadSceneImmediately("Menu", LoadSceneMode::Additive);  // keeps the event system
  GameObject* play = GameObject::find("Play");
  GameObject* quit = GameObject::find("Quit");
  ASSERT_TRUE(play && quit);
  // The link names an object that stands later in the scene, so references must be resolved after
  // all objects exist.
  EXPECT_EQ(play->getComponent<ui::Button>()->navigation.selectOnDown.get(), quit->getComponent<ui::Button>());
  int quits = 0;
  quit->getComponent<ui::Button>()->onClick.connect([&] { ++quits; });
  // Quit sits 60 units below the centre, hence 120 pixels. Its label covers it but is no raycast
  // target, so the button gets the click.
  click({400, 300 - 120});  // scaled by 2 from the 400x300 reference
  EXPECT_EQ(quits, 1);
  play->getComponent<ui::Button>()->select();
  move({0, -1});
  EXPECT_EQ(events->selectedGameObject(), quit);
  // "Quit" has four letters, so its text must have been laid out.
  EXPECT_GT(GameObject::find("Label")->getComponent<ui::Text>()->layoutResult().glyphs().size(), 3u);
}

}  // namespace
}  // namespace ink::test
