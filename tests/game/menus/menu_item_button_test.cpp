/*
 * Drives a menu item by calling its button's pointer handlers directly, and follows the label's
 * colour and two counters, one for the callback and one for OnSelected. The fixture builds the
 * button with a child label, hands both to the item and prepares a value object. Each test calls
 * Init itself, because the references must be set first and some tests change the value object
 * afterwards.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/menu_item_button.hpp"
#include "game/menus/menu_item_button_data_vo.hpp"
#include "tests/game/menus/menus_fixture.hpp"

namespace {

using QEL::UI::Controls::BaseUIButton;

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};

class MenuItem : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    ink::GameObject& o = ink::GameObject::createWith<ink::ui::RectTransform>("Item");
    o.addComponent<ink::ui::Button>();
    button = &o.addComponent<BaseUIButton>();
    ink::GameObject& l = ink::GameObject::createWith<ink::ui::RectTransform>("Label");
    l.transform().setParent(&o.transform(), false);
    label = &l.addComponent<ink::ui::Text>();
    // Black is neither of the two colours the item uses, so white after Init proves that Init set
    // it.
    label->setColor({0.0f, 0.0f, 0.0f, 1.0f});
    item = &o.addComponent<MenuItemButton>();
    item->m_Label = ink::Ref<ink::ui::Text>(label);
    item->m_Button = ink::Ref<BaseUIButton>(button);
    item->OnSelected.Add(this, &MenuItem::HandleItemOnSelected);
    vo = MenuItemButtonDataVO::Create("New game", [this] { ++callbacks; });
  }
  void HandleItemOnSelected(MenuItemButton&, const QEL::Core::EventArgs&) { ++selected; }
  // Skips raycasting, so no canvas or camera is needed.
  void click() { button->onPointerClick(pointer); }

  BaseUIButton* button = nullptr;
  ink::ui::Text* label = nullptr;
  MenuItemButton* item = nullptr;
  std::shared_ptr<MenuItemButtonDataVO> vo;
  ink::ui::PointerEventData pointer;
  int callbacks = 0;
  int selected = 0;
};

TEST_F(MenuItem, InitShowsTheLabelAndHighlightsUnderThePointer) {
  item->Init(*vo);
  EXPECT_EQ(label->text(), "New game");
  EXPECT_EQ(label->color(), kWhite);
  button->onPointerEnter(pointer);
  EXPECT_EQ(label->color(), kYellow);
  button->onPointerExit(pointer);
  EXPECT_EQ(label->color(), kWhite);
}

TEST_F(MenuItem, ClickingTwiceRunsTheCallbackOnceUntilDeselected) {
  item->Init(*vo);
  click();
  // Ignored, because the item is already chosen. Only Deselect makes it clickable again.
  click();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(selected, 1);
  button->onPointerExit(pointer);
  EXPECT_EQ(label->color(), kYellow) << "a chosen item stays highlighted";
  item->Deselect();
  EXPECT_EQ(label->color(), kWhite);
  click();
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(selected, 2);
}

TEST_F(MenuItem, DeselectingAnUnclickedItemKeepsOneSetOfListeners) {
  item->Init(*vo);
  item->Deselect();
  item->Deselect();
  // Init attaches one listener. If each Deselect added another without removing the old, the count
  // would be 3 and one click would run the callback three times.
  EXPECT_EQ(button->OnClick.Count(), 1);
  click();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(selected, 1);
}

TEST_F(MenuItem, CallbackIsTakenAtInit) {
  item->Init(*vo);
  // The item holds the callback it was given at Init, so replacing it with an empty one here does
  // not reach the click below.
  vo->UpdateCallback([] {});
  vo->UpdateLabel("Continue");
  EXPECT_EQ(vo->Label, "Continue");
  click();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(MenuItem, DisposingDetachesEverything) {
  item->Init(*vo);
  item->Dispose();
  EXPECT_EQ(button->OnClick.Count(), 0);
  EXPECT_EQ(button->OnEnter.Count(), 0);
  EXPECT_EQ(button->OnExit.Count(), 0);
  // Dispose also drops outside subscribers, here the fixture's own handler.
  EXPECT_FALSE(item->OnSelected.HasSubscribers());
}

TEST(MenuItemButtonDataVOTest, DisposeDropsTheCallback) {
  auto vo = MenuItemButtonDataVO::Create("Quit", [] {});
  EXPECT_TRUE(vo->Callback);
  vo->Dispose();
  EXPECT_FALSE(vo->Callback);
  // Only the callback is released; the label stays readable.
  EXPECT_EQ(vo->Label, "Quit");
}

}  // namespace
