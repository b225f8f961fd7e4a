/*
 * Drives sliders, dropdowns, toggles, scroll rects and layout groups on an 800x600 canvas and
 * checks their state, events and geometry. Pointer tests queue a move, press or scroll and then
 * run a frame, after which the widget's value and its recorded events are read. Layout and drawing
 * tests call the UI update themselves before reading corners or quads. Positions are given from
 * the canvas centre, so an offset of (0, 100) lies at (400, 400) on the screen, with y pointing
 * up.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/event_fixture.hpp"

namespace ink::test {
namespace {

using WidgetsTest = EventTest;

TEST_F(WidgetsTest, SliderFollowsTheDragInWholeNumbers) {
  // A 200-wide track centred on the screen: x 300..500.
  ui::RectTransform& track = element("slider", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 20});
  // The image is the graphic that the pointer lands on.
  track.gameObject().addComponent<ui::Image>();
  auto& slider = track.gameObject().addComponent<ui::Slider>();
  // The zero size leaves the fill's width wholly to its anchors, so anchorMax.x reads directly as
  // the filled share of the track.
  ui::RectTransform& fill = element("fill", track, {0, 0}, {0, 1}, {0, 0}, {0, 0});
  slider.setFillRect(&fill);
  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  std::vector<float> changes;
  slider.onValueChanged.connect([&](float v) { changes.push_back(v); });

  pointer->moveTo({320, 300});  // 10 %: 1
  pointer->press();
  frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  pointer->moveTo({449, 305});  // 74.5 %: 7
  frames(1);
  pointer->moveTo({451, 305});  // 75.5 %: 8
  frames(1);
  pointer->moveTo({900, 305});  // past the end: clamped
  frames(1);
  pointer->release();
  frames(1);
  // Release adds no entry of its own, and the fractions under the pointer never reach the
  // listener: 7.45 arrives as 7 and 7.55 as 8.
  EXPECT_THAT(changes, ::testing::ElementsAre(1, 7, 8, 10));
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 1.0f);

  changes.clear();
  slider.setValue(10);  // unchanged: no event
  // Values set from code are rounded too, so the listener gets 3 and not 3.4.
  slider.setValue(3.4f);
  // Skips the event but still moves the fill: 5 of 10 puts its right anchor at 0.5.
  slider.setValueWithoutNotify(5);
  EXPECT_THAT(changes, ::testing::ElementsAre(3));
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.5f);
  // The slider has to be selected before the move, as navigation goes to the selected object.
  slider.select();
  move({1, 0});
  EXPECT_FLOAT_EQ(slider.value(), 6) << "navigation steps by one";
}

TEST_F(WidgetsTest, DropdownOpensAListAndTakesTheChoice) {
  ui::RectTransform& rt = element("dropdown", *root, {.5f, .5f}, {.5f, .5f}, {0, 100}, {160, 30});
  rt.gameObject().addComponent<ui::Image>();
  auto& dropdown = rt.gameObject().addComponent<ui::Dropdown>();
  auto& caption = element("caption", rt, {0, 0}, {1, 1}, {0, 0}, {0, 0}).gameObject().addComponent<ui::Text>();
  // The caption stretches over the whole dropdown, so it is taken out of raycasts to leave the
  // click to the dropdown itself.
  caption.setRaycastTarget(false);
  dropdown.options = {{"Low"}, {"Medium"}, {"High"}};
  dropdown.setCaptionText(&caption);
  // Setting the caption fills it at once from the current option, index 0, without a frame or a
  // change of value.
  EXPECT_EQ(caption.text(), "Low");
  std::vector<int> changes;
  dropdown.onValueChanged.connect([&](int v) { changes.push_back(v); });

  click({400, 400});
  ASSERT_TRUE(dropdown.isExpanded());
  ASSERT_EQ(dropdown.items().size(), 3u);
  // Opening selects the row of the current value, here still 0, so that navigation starts from
  // there.
  EXPECT_EQ(events->selectedGameObject(), dropdown.items()[0].get());
  // Items hang below the dropdown (bottom at y 385), 30 high each: the third is centred at y 310.
  click({400, 310});
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text(), "High");
  EXPECT_THAT(changes, ::testing::ElementsAre(2));
  // Closing hands the selection back to the dropdown; otherwise it would stay on a row of a list
  // that is gone.
  EXPECT_EQ(events->selectedGameObject(), &dropdown.gameObject());

  click({400, 400});
  ASSERT_TRUE(dropdown.isExpanded());
  click({50, 50});  // outside: closes, no change
  EXPECT_FALSE(dropdown.isExpanded());
  dropdown.onSubmit();
  ASSERT_TRUE(dropdown.isExpanded());
  EXPECT_EQ(events->selectedGameObject(), dropdown.items()[2].get()) << "the current choice is selected";
  // Cancel after a move must close the list without taking another row; the list of changes
  // checked below still holds the single 2.
  move({0, 1});
  pointer->cancel();
  frames(1);
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(events->selectedGameObject(), &dropdown.gameObject());
  dropdown.setValue(2);
  dropdown.setValue(7);  // clamped to 2: unchanged
  EXPECT_THAT(changes, ::testing::ElementsAre(2));
  // Gives the closed list's object a frame to go before the lookup by name, which would find one
  // left behind.
  frames(1);
  EXPECT_EQ(GameObject::find("Dropdown List"), nullptr);
}

TEST_F(WidgetsTest, TheDropdownsRowsLookLikeItsItemLabelOverAnOpaqueListAndLightUpUnderThePointer) {
  ui::RectTransform& rt = element("dropdown", *root, {.5f, .5f}, {.5f, .5f}, {0, 100}, {160, 30});
  rt.gameObject().addComponent<ui::Image>();
  auto& dropdown = rt.gameObject().addComponent<ui::Dropdown>();
  auto& style = element("item", rt, {0, 0}, {1, 1}, {0, 0}, {0, 0}).gameObject().addComponent<ui::Text>();
  style.setFontSize(22);
  style.setColor({0.9f, 0.85f, 0.7f, 1});
  dropdown.setItemText(&style);
  dropdown.options = {{"Low"}, {"Medium"}, {"High"}};
  // Makes the middle row the current choice, so that the pointer, the choice and neither of them
  // each fall on a different row.
  dropdown.setValue(1);

  click({400, 400});
  ASSERT_TRUE(dropdown.isExpanded());
  EXPECT_EQ(GameObject::find("Dropdown List")->getComponent<ui::Image>()->color().a, 1.0f);
  // The label is the first child of its row, and it must carry the style's size and colour but the
  // option's own text.
  const ui::Text* label = dropdown.items()[0]->transform().child(0)->gameObject().getComponent<ui::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fontSize(), 22);
  EXPECT_EQ(label->color(), style.color());
  EXPECT_EQ(label->text(), "Low");
  // Reads the tint rather than the colour, since the highlight is expected in the tint's alpha.
  auto highlight = [&](int i) { return dropdown.items()[i]->getComponent<ui::Image>()->tint().a; };
  // The dropdown spans y 385 to 415 and its rows are 30 high, so the first covers 355 to 385.
  pointer->moveTo({400, 370});  // over the first row
  frames(1);
  EXPECT_GT(highlight(0), highlight(1)) << "the row under the pointer shows brighter than the current choice";
  EXPECT_GT(highlight(1), highlight(2)) << "the current choice shows";
  EXPECT_EQ(highlight(2), 0.0f);
}

TEST_F(WidgetsTest, TogglesInAGroupAreExclusiveAndNotifyOnlyOnChange) {
  auto& group = root->gameObject().addComponent<ui::ToggleGroup>();
  std::vector<std::string> log;
  ui::Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    // The offsets 60, 0 and -60 put the toggles at screen y 360, 300 and 240, so a click at 300
    // meets only the second.
    auto& t = add<ui::Toggle>(std::string("t") + std::to_string(i), *root, {0, 60.0f - 60 * i}, {100, 40});
    t.gameObject().addComponent<ui::Image>();
    // The starting state is set before the toggle joins the group and before the listener is
    // connected, which keeps the log empty until the first click.
    t.setIsOnWithoutNotify(i == 0);
    t.setGroup(&group);
    t.onValueChanged.connect([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles[i] = &t;
  }
  click({400, 300});  // the middle one
  // The toggle that loses its place reports before the one that takes it.
  EXPECT_THAT(log, ::testing::ElementsAre("0 off", "1 on"));
  log.clear();
  click({400, 300});  // the group keeps one on
  // Setting a toggle on when it is already on is no change, so nothing is logged.
  toggles[1]->setIsOn(true);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(toggles[1]->isOn());
  // Only with this flag may the last toggle go off and leave the group with none on.
  group.allowSwitchOff = true;
  toggles[1]->setIsOn(false);
  EXPECT_THAT(log, ::testing::ElementsAre("1 off"));
  EXPECT_FALSE(group.anyTogglesOn());
}

TEST_F(WidgetsTest, ScrollRectNormalisedPositionIsSettableAndScrollMovesIt) {
  ui::RectTransform& view = element("view", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
  view.gameObject().addComponent<ui::Image>();
  view.gameObject().addComponent<ui::RectMask2D>();
  auto& scroll = view.gameObject().addComponent<ui::ScrollRect>();
  ui::RectTransform& content = element("content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
  auto& row = add<ui::Image>("row", content, {0, 0}, {10, 10});
  // The row is 10 high and centred on the content's lower edge, so its upper half enters the view
  // when the list is at its end.
  row.rectTransform().setAnchors({.5f, 0}, {.5f, 0});  // at the bottom of the content: hidden at the top
  scroll.setContent(&content);
  std::vector<float> seen;
  scroll.onValueChanged.connect([&](glm::vec2 p) { seen.push_back(p.y); });
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
  // The draw list is rebuilt by the update, so one is needed before each count of quads.
  ui().update();
  size_t visible = ui().drawList().quads.size();
  scroll.setVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 800.0f);
  ui().update();
  EXPECT_EQ(ui().drawList().quads.size(), visible + 1) << "the bottom row scrolled into the viewport";
  scroll.setVerticalNormalizedPosition(0.0f);  // unchanged: no event
  // One entry for two calls: reading the position and setting it to the same value both stay
  // silent.
  EXPECT_THAT(seen, ::testing::ElementsAre(0.0f));
  pointer->moveTo({400, 300});
  pointer->scroll({0, 5});  // wheel up: 100 units back towards the top
  frames(1);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 700.0f);
  // 700 of the 800 units that can be scrolled remain above the view, and 1 - 700/800 is 0.125.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.125f, 1e-5);
}

TEST_F(WidgetsTest, DraggingScrollsTheContentWithinItsLimits) {
  ui::RectTransform& view = element("view", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
  view.gameObject().addComponent<ui::Image>();
  auto& scroll = view.gameObject().addComponent<ui::ScrollRect>();
  // 600 high in a view of 200 leaves 400 to scroll, which is the limit that the drag meets.
  ui::RectTransform& content = element("content", view, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1});
  scroll.setContent(&content);
  pointer->moveTo({400, 300});
  pointer->press();
  frames(1);
  pointer->moveTo({400, 330});  // past the drag threshold: begins
  frames(1);
  pointer->moveTo({400, 420});  // dragged up 120 px: the list moves up with the pointer
  frames(1);
  // The distance counts from the press at 300, not from 330 where the drag began, so no travel is
  // lost to the threshold. 120 of 400 gives a position of 1 - 0.3 = 0.7.
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 120.0f);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.7f);
  pointer->moveTo({400, 900});  // beyond the end: clamped to the bottom of the list
  frames(1);
  pointer->release();
  frames(1);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 400.0f);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
}

TEST_F(WidgetsTest, HorizontalLayoutGroupAlignsAndSpacesChildren) {
  ui::RectTransform& bar = element("bar", *root, {0, 0}, {0, 0}, {0, 0}, {300, 50}, {0, 0});
  auto& layout = bar.gameObject().addComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 10;
  // Keeps the children's own height of 20; by default the group sizes them across its direction,
  // as the vertical test shows.
  layout.controlChildCrossSize = false;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  ui::RectTransform* items[2];
  for (int i = 0; i < 2; ++i)
    items[i] = &element(std::string("item") + std::to_string(i), bar, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20});
  ui().update();
  // 90 wide in all, centred in 300: from x 105; 20 high, centred in 50: from y 15.
  EXPECT_EQ(glm::vec2(items[0]->worldCorners()[0]), glm::vec2(105, 15));
  // Corner 0 is the lower left and corner 2 the upper right. The second item starts at 105 + 40 +
  // 10 = 155 and ends at 195.
  EXPECT_EQ(glm::vec2(items[1]->worldCorners()[2]), glm::vec2(195, 35));
}

TEST_F(WidgetsTest, VerticalLayoutGroupStacksActiveChildren) {
  ui::RectTransform& menu = element("menu", *root, {0, 0}, {0, 0}, {0, 0}, {200, 300}, {0, 0});
  auto& layout = menu.gameObject().addComponent<ui::VerticalLayoutGroup>();
  // In the order left, right, top, bottom.
  layout.padding = {10, 10, 20, 0};
  layout.spacing = 5;
  ui::RectTransform* items[3];
  for (int i = 0; i < 3; ++i) items[i] = &element(std::string("item") + std::to_string(i), menu, {.5f, .5f}, {.5f, .5f}, {0, 0}, {50, 40});
  // An inactive child takes neither room nor spacing, so the third item follows the first
  // directly.
  items[1]->gameObject().setActive(false);
  ui().update();
  EXPECT_EQ(glm::vec2(items[0]->worldCorners()[1]), glm::vec2(10, 280));
  // The width becomes 200 - 10 - 10 = 180 in place of 50, while the height of 40 is kept: 280 down
  // to 240. After the spacing of 5 the next item starts at 235.
  EXPECT_EQ(glm::vec2(items[0]->worldCorners()[3]), glm::vec2(190, 240));
  EXPECT_EQ(glm::vec2(items[2]->worldCorners()[1]), glm::vec2(10, 235));
}

}  // namespace
}  // namespace ink::test
