/*
 * Follows a screen controller through its life: set-up, play-in, play-out and disposal, and then
 * checks that a prefab can wire up the framework's widgets. A recorder subscribed to the
 * controller's events shows which of them fired and in what order. Weak references show when the
 * object is really gone, since disposal marks a controller at once but its destruction shows only
 * after a frame has run.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ugui_dropdown.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "framework/ui/copy_ugui_text.hpp"
#include "tests/framework/ui/ui_fixture.hpp"

namespace QEL::UI::test {
namespace {

// The handlers are bound to this object's address, so a recorder must stay in place for as long as
// the controller can raise events.
struct Recorder {
  std::vector<std::string> seen;
  void HandlePanelOnPlayInComplete(BaseUIController&, const QEL::Core::EventArgs&) { seen.push_back("in"); }
  void HandlePanelOnPlayOutComplete(BaseUIController&, const QEL::Core::EventArgs&) { seen.push_back("out"); }
  void subscribe(BaseUIController& c) {
    c.OnPlayInComplete.Add(this, &Recorder::HandlePanelOnPlayInComplete);
    c.OnPlayOutComplete.Add(this, &Recorder::HandlePanelOnPlayOutComplete);
  }
};

// Kills its target from inside a frame, as game code does.
class KillInUpdate : public ink::Behaviour {
 public:
  ink::Ref<BaseUIController> target;
  void update() override {
    // The reference turns false once the target is destroyed, so later frames do not call Kill on
    // a dead controller.
    if (target) target->Kill();
  }
};

class Controller : public UiFrameworkTest {
 protected:
  void SetUp() override {
    UiFrameworkTest::SetUp();
    createManager();
  }
};

TEST_F(Controller, BasePlayInCompletesAtOnce) {
  // Created straight from the asset store rather than shown through the manager, so that the
  // recorder can subscribe before InitController and PlayIn run.
  ink::GameObject* copy = hub->assets->CreateAsset("UI/Test/Panel");
  ASSERT_NE(copy, nullptr);
  auto* panel = copy->getComponent<PanelController>();
  Recorder r;
  r.subscribe(*panel);
  panel->InitController(nullptr);
  panel->PlayIn();
  EXPECT_THAT(r.seen, ::testing::ElementsAre("in"));
}

TEST_F(Controller, BasePlayOutRaisesItsEventAndIsGoneByTheEndOfThatFrame) {
  PanelController* panel = showPanel("MODAL");
  ink::Ref<PanelController> alive(panel);
  Recorder r;
  r.subscribe(*panel);
  auto& killer = ink::GameObject::create("Killer").addComponent<KillInUpdate>();
  killer.target = ink::Ref<BaseUIController>(panel);
  // One frame covers the Kill from update, the event and the destruction.
  frames(1);
  EXPECT_THAT(r.seen, ::testing::ElementsAre("out"));
  EXPECT_FALSE(alive);
}

TEST_F(Controller, DirectDisposeSkipsTheExitAndItsEvent) {
  PanelController* panel = showPanel("MODAL");
  ink::Ref<PanelController> alive(panel);
  Recorder r;
  r.subscribe(*panel);
  panel->Dispose();
  // The panel can still be read here because only the flag has changed. The object itself goes
  // during the next frame.
  EXPECT_TRUE(panel->IsDisposed);
  frames(1);
  EXPECT_TRUE(r.seen.empty());
  EXPECT_FALSE(alive);
}

TEST_F(Controller, AControllerWithoutACanvasIsASetUpError) {
  ink::GameObject& object = ink::GameObject::create("No canvas");
  auto& panel = object.addComponent<PanelController>();
  EXPECT_THROW(panel.InitController(nullptr), std::logic_error);
}

TEST_F(Controller, TemplatesNameTheFrameworkWidgets) {
  // Each "#id" names an object inside the same template. The Label's reference points forward to
  // Source, which comes later in the list, and BaseUIButton is given no Button reference, so it
  // has to find the one on its own object.
  writeContent("UI/Test/Options.prefab", R"({"name": "Options", "components": [
    {"type": "Canvas", "m_RenderMode": "ScreenSpaceCamera"}, {"type": "PanelController"}], "children": [
    {"name": "Quality", "id": "quality", "components": [{"type": "Image"},
      {"type": "Dropdown", "m_CaptionText": {"ref": "#caption"}},
      {"type": "BaseUGUIDropdown", "CaptionText": {"ref": "#caption"}, "ItemText": {"ref": "#item"},
       "Dropdown": {"ref": "#quality"}}],
     "children": [{"name": "Caption", "id": "caption", "components": [{"type": "Text"}]},
                  {"name": "Item", "id": "item", "components": [{"type": "Text"}]}]},
    {"name": "Back", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "BaseUIButton"}]},
    {"name": "Label", "components": [{"type": "Text"}, {"type": "CopyUGUIText", "m_Text": {"ref": "#source"}}]},
    {"name": "Source", "id": "source", "components": [{"type": "Text", "m_Text": "Back to the lobby"}]}]})");
  PanelController* options = manager->Show<PanelController>("UI/Test/Options", "PAUSE", nullptr);
  ASSERT_NE(options, nullptr);
  auto* dropdown = options->getComponentInChildren<Controls::BaseUGUIDropdown>();
  ASSERT_NE(dropdown, nullptr);
  ASSERT_TRUE(dropdown->Dropdown && dropdown->CaptionText && dropdown->ItemText);
  EXPECT_EQ(dropdown->Dropdown->gameObject().transform().parent(), &options->node());  // the copy's own, not the template's
  // The engine dropdown and the framework wrapper name the caption separately in the template, and
  // both must end at the same Text.
  EXPECT_EQ(dropdown->Dropdown->captionText(), dropdown->CaptionText.get());
  auto* back = options->getComponentInChildren<Controls::BaseUIButton>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Button.get(), back->getComponent<ink::ui::Button>());
  // The text is copied while a frame runs, so one has to pass before the label can be compared
  // with its source.
  frames(1);
  auto* copy = options->getComponentInChildren<Controls::CopyUGUIText>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getComponent<ink::ui::Text>()->text(), "Back to the lobby");
}

}  // namespace
}  // namespace QEL::UI::test
