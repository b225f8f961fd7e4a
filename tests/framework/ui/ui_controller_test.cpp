#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "tests/framework/ui/ui_fixture.hpp"

namespace QEL::UI::test {
namespace {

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

}  // namespace
}  // namespace QEL::UI::test
