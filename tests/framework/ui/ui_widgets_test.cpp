/*
 * Drives one button on an overlay canvas through scripted mouse input and checks the events that
 * the framework button, the input module and the text copier produce. Input goes from the script
 * through the custom module and the event system to the engine button, whose changes the framework
 * button passes on as events. A journal subscribed to all seven events keeps them in a single
 * list, so that order can be checked across kinds. Scripted input is taken up when a frame runs,
 * so tests step the engine after changing it.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "framework/ui/copy_ugui_text.hpp"
#include "framework/ui/custom_input_module.hpp"
#include "tests/framework/ui/ui_fixture.hpp"

namespace QEL::UI::test {
namespace {

using Controls::BaseUIButton;

// The events share one list instead of having a counter each, because the tests depend on their
// relative order. Subscriptions hold this object's address, so it lives in the fixture beside the
// button.
struct ButtonJournal {
  std::vector<std::string> seen;
  void Down(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Down"); }
  void Up(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Up"); }
  void Click(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Click"); }
  void Selected(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Selected"); }
  void Deselected(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Deselected"); }
  void Enter(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Enter"); }
  void Exit(BaseUIButton&, const QEL::Core::EventArgs&) { seen.push_back("Exit"); }
  void subscribe(BaseUIButton& b) {
    b.OnDown.Add(this, &ButtonJournal::Down);
    b.OnUp.Add(this, &ButtonJournal::Up);
    b.OnClick.Add(this, &ButtonJournal::Click);
    b.OnSelected.Add(this, &ButtonJournal::Selected);
    b.OnDeselected.Add(this, &ButtonJournal::Deselected);
    b.OnEnter.Add(this, &ButtonJournal::Enter);
    b.OnExit.Add(this, &ButtonJournal::Exit);
  }
};

// An overlay canvas with one 200x100 button in its centre and an event system on the custom module.
class Widgets : public UiFrameworkTest {
 protected:
  void SetUp() override {
    UiFrameworkTest::SetUp();
    ink::GameObject& canvasObject = ink::GameObject::createWith<ink::ui::RectTransform>("Canvas");
    auto& canvas = canvasObject.addComponent<ink::ui::Canvas>();
    ink::GameObject& b = ink::GameObject::createWith<ink::ui::RectTransform>("Button");
    auto& rect = static_cast<ink::ui::RectTransform&>(b.transform());
    rect.setParent(&canvas.rectTransform(), false);
    rect.setSizeDelta({200, 100});
    b.addComponent<ink::ui::Image>();
    engineButton = &b.addComponent<ink::ui::Button>();
    button = &b.addComponent<BaseUIButton>();
    // Subscribed before the first frame, so no early event can be missed.
    journal.subscribe(*button);
    ink::GameObject& events = ink::GameObject::create("EventSystem");
    eventSystem = &events.addComponent<ink::ui::EventSystem>();
    module = &events.addComponent<Controls::CustomInputModule>();
    centre = engine->service<ink::ui::UiSystem>().screenSize() * 0.5f;
    // Starts the pointer in a corner, off the button. The frame that follows makes (5, 5) the
    // position from which later movement is measured.
    script->mousePosition({5, 5});
    frames(1);
  }
  void click() {
    script->mousePosition(centre).press("mouse 0");
    // Press and release get a frame each, so the module sees two separate changes.
    frames(1);
    script->release("mouse 0");
    frames(1);
  }

  // These pointers only borrow. The components belong to their game objects in the engine's world.
  ink::ui::Button* engineButton = nullptr;
  BaseUIButton* button = nullptr;
  ink::ui::EventSystem* eventSystem = nullptr;
  Controls::CustomInputModule* module = nullptr;
  ButtonJournal journal;
  glm::vec2 centre{0.0f};
};

TEST_F(Widgets, AClickRaisesDownUpAndClickInThatOrder) {
  click();
  std::vector<std::string> presses;
  // Hover and selection events may fall between the presses, so they are filtered out before the
  // exact order is compared.
  for (const auto& e : journal.seen)
    if (e == "Down" || e == "Up" || e == "Click") presses.push_back(e);
  EXPECT_THAT(presses, ::testing::ElementsAre("Down", "Up", "Click"));
  EXPECT_EQ(journal.seen.front(), "Enter");
  script->mousePosition({5, 5});
  frames(1);
  EXPECT_EQ(journal.seen.back(), "Exit");
}

TEST_F(Widgets, ANonInteractableButtonRaisesNothing) {
  // Turned off on the engine's button. The steps below then try clicking, selecting and leaving,
  // and the framework button must stay silent for them all.
  engineButton->setInteractable(false);
  click();
  eventSystem->setSelectedGameObject(&button->gameObject());
  eventSystem->setSelectedGameObject(nullptr);
  script->mousePosition({5, 5});
  frames(1);
  EXPECT_TRUE(journal.seen.empty()) << ::testing::PrintToString(journal.seen);
}

TEST_F(Widgets, SelectionReachesTheButtonsEvents) {
  eventSystem->setSelectedGameObject(&button->gameObject());
  eventSystem->setSelectedGameObject(nullptr);
  // No frame has run since the calls, so selection changes reach the journal immediately.
  EXPECT_THAT(journal.seen, ::testing::ElementsAre("Selected", "Deselected"));
}

TEST_F(Widgets, TheModuleReadsPointerAndScrollFromTheInputLayer) {
  EXPECT_EQ(module->pointerData(ink::ui::kLeftButton).delta, glm::vec2(0.0f));  // no jump from the origin
  script->mousePosition({40, 30}).scroll({0, 2});
  frames(1);
  EXPECT_EQ(module->pointerPosition(), glm::vec2(40, 30));
  EXPECT_EQ(module->scrollDelta(), glm::vec2(0, 2));
  // The delta is (40, 30) - (5, 5) = (35, 25), and it is the same for all three buttons because
  // they share one pointer.
  for (int id : {ink::ui::kLeftButton, ink::ui::kRightButton, ink::ui::kMiddleButton})
    EXPECT_EQ(module->pointerData(id).delta, glm::vec2(35, 25)) << id;
  script->press("mouse 1");
  frames(1);
  // A fresh press reads as both pressed and held in the frame where it happens.
  EXPECT_TRUE(module->buttonState(ink::ui::kRightButton).pressed);
  EXPECT_TRUE(module->buttonState(ink::ui::kRightButton).held);
  EXPECT_FALSE(module->buttonState(ink::ui::kLeftButton).held);
}

TEST_F(Widgets, SelectStateFavoursThePressThenTheRelease) {
  struct Case {
    bool pressed, released;
    bool wantPressed, wantReleased;
  };
  // When both flags are set the press wins and the release is not reported. The last row follows
  // one that left pressed set, so it also shows that each call overwrites the old state.
  const Case cases[] = {{true, false, true, false}, {false, true, false, true}, {true, true, true, false},
                        {false, false, false, false}};
  for (const Case& c : cases) {
    // Index 1 is the right button, whose state is read back below.
    module->GetSelectState(1, c.pressed, c.released);
    EXPECT_EQ(module->buttonState(ink::ui::kRightButton).pressed, c.wantPressed);
    EXPECT_EQ(module->buttonState(ink::ui::kRightButton).released, c.wantReleased);
  }
}

TEST_F(Widgets, CopyTextMirrorsItsSourceBeforeTheFirstFrame) {
  ink::GameObject& source = ink::GameObject::createWith<ink::ui::RectTransform>("Source");
  auto& plain = source.addComponent<ink::ui::Text>();
  plain.setText("Cellar key");
  ink::GameObject& label = ink::GameObject::createWith<ink::ui::RectTransform>("Label");
  auto& rich = label.addComponent<ink::ui::Text>();
  auto& copy = label.addComponent<Controls::CopyUGUIText>();
  // The source is assigned after the component was added, so the copy cannot be made at that
  // moment and the label is still empty on the next line.
  copy.m_Text = ink::Ref<ink::ui::Text>(&plain);
  EXPECT_EQ(rich.text(), "");
  frames(1);
  EXPECT_EQ(rich.text(), "Cellar key");
}

}  // namespace
}  // namespace QEL::UI::test
