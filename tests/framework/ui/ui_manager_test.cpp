/*
 * Tests the UI manager against a real engine: the layer tree it builds, the depth and order of
 * canvases, showing and clearing screens, survival across scene loads, and the pause key. Most
 * tests show the panel prefab in a named layer and inspect the resulting transforms. Destruction
 * takes effect while a frame runs, so tests that expect something to be gone step one before they
 * look. The second fixture leaves the manager uncreated, for the cases where its camera or hub is
 * absent.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/ui/ui_constants.hpp"
#include "tests/framework/ui/ui_fixture.hpp"

namespace QEL::UI::test {
namespace {

using QEL::Constants::UIConstants;

class Manager : public UiFrameworkTest {
 protected:
  void SetUp() override {
    UiFrameworkTest::SetUp();
    createManager();
  }
  // Searches the whole world and not just the layers, so a panel left behind outside the layer
  // tree would be counted too.
  int panels() const { return static_cast<int>(ink::World::current().findObjectsOfType<PanelController>().size()); }
};

TEST_F(Manager, BuildsThePersistentRootWithTheThirteenLayersInTableOrder) {
  ink::GameObject& root = manager->gameObject();
  EXPECT_EQ(root.name(), "[UI MANAGER]");
  EXPECT_EQ(root.scene(), &engine->scenes().persistentScene());
  EXPECT_EQ(manager->Camera.get(), camera);
  ASSERT_EQ(manager->UILayers.size(), 13u);
  std::vector<std::string> names;
  // The root also holds the visual controls, which carry no UILayer, hence the filter on the
  // component.
  for (ink::Transform* child : root.transform().children())
    if (auto* layer = child->gameObject().getComponent<UILayer>()) {
      names.push_back(child->gameObject().name());
      // A layer's Order doubles as its local z, which is where the canvas distances further down
      // come from.
      EXPECT_EQ(child->localPosition(), glm::vec3(0.0f, 0.0f, layer->Order)) << layer->Name;
      EXPECT_EQ(&manager->Layer(layer->Name), layer);
    }
  std::vector<std::string> expected;
  for (const auto& row : UIConstants::LAYERS) expected.push_back("[UI Layer] - " + std::string(row.name));
  EXPECT_EQ(names, expected);
  // The visual controls joined the root where they stood, and persist with it.
  ink::GameObject* visual = ink::GameObject::findWithTag("UIVisualControls");
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(visual->transform().parent(), &root.transform());
  // Joining the root must not move the camera, since plane distances are measured from z -1000.
  EXPECT_EQ(visual->transform().position(), glm::vec3(0.0f, 0.0f, -1000.0f));
}

TEST_F(Manager, LayersStretchOverTheirParent) {
  const ink::ui::RectTransform& rect = manager->Layer(UIConstants::UI_LAYER_MODAL).rectTransform();
  EXPECT_EQ(rect.anchorMin(), glm::vec2(0.0f));
  EXPECT_EQ(rect.anchorMax(), glm::vec2(1.0f));
  EXPECT_EQ(rect.pivot(), glm::vec2(0.5f));
  EXPECT_EQ(rect.offsetMin(), glm::vec2(0.0f));
  EXPECT_EQ(rect.offsetMax(), glm::vec2(0.0f));
  EXPECT_EQ(rect.localScale(), glm::vec3(1.0f));
}

TEST_F(Manager, CanvasesSitAtTheirLayerDepthAndNearerLayersSortAbove) {
  struct Case {
    std::string_view layer;
    float planeDistance;
  };
  // The distance is the layer's z minus the camera's z. For PAUSE that is -100 - (-1000) = 900,
  // and the sorting order is its negative, -900. Rows run from far to near, because each one is
  // expected to sort above the row before it: -1000, -900, -760, -200.
  const Case cases[] = {{"VIEW", 1000.0f}, {"PAUSE", 900.0f}, {"SUBTITLES", 760.0f}, {"ERROR", 200.0f}};
  // Lower than the order of the first row, so the comparison holds from the start.
  int previousOrder = -100000;
  for (const Case& c : cases) {
    PanelController* panel = showPanel(c.layer);
    ASSERT_NE(panel, nullptr);
    auto* canvas = panel->getComponent<ink::ui::Canvas>();
    EXPECT_TRUE(canvas->hasRenderCamera()) << c.layer;
    EXPECT_EQ(canvas->cameraView().position, glm::vec3(0.0f, 0.0f, -1000.0f));
    EXPECT_FLOAT_EQ(canvas->planeDistance(), c.planeDistance) << c.layer;
    EXPECT_EQ(canvas->sortingOrder(), -static_cast<int>(c.planeDistance)) << c.layer;
    EXPECT_GT(canvas->sortingOrder(), previousOrder) << c.layer;
    previousOrder = canvas->sortingOrder();
  }
}

TEST_F(Manager, TwoScreensInOneLayerAreSiblings) {
  PanelController* a = showPanel("MODAL");
  PanelController* b = showPanel("MODAL");
  ASSERT_TRUE(a && b);
  const ink::Transform& layer = manager->Layer("MODAL").node();
  EXPECT_EQ(a->node().parent(), &layer);
  EXPECT_EQ(b->node().parent(), &layer);
  EXPECT_EQ(layer.children().size(), 2u);
  EXPECT_EQ(a->node().position(), layer.position());
  EXPECT_EQ(a->node().localScale(), glm::vec3(1.0f));
}

TEST_F(Manager, HandsTheRecordToTheScreenAndRejectsOneOfAnotherType) {
  auto record = std::make_shared<PanelDataVO>();
  record->title = "Notes";
  PanelController* panel = showPanel("MODAL", record);
  // Compares shared pointers, so the screen must hold the very record it was given and not a copy.
  EXPECT_EQ(panel->data, record);
  EXPECT_EQ(showPanel("MODAL")->data, nullptr);
  EXPECT_THROW(showPanel("MODAL", std::make_shared<OtherDataVO>()), QEL::Core::InvalidCastError);
  // The rejected screen had asked for this layer too. After a frame only the two that succeeded
  // may remain.
  frames(1);
  EXPECT_EQ(manager->Layer("MODAL").node().children().size(), 2u);
}

TEST_F(Manager, BadRequestsAreClearErrorsAndLeaveNothingShown) {
  // The kind of exception tells the causes apart: an unknown layer, a prefab that does not exist,
  // and a prefab without the requested controller.
  EXPECT_THROW(showPanel("OVERLAY"), std::out_of_range);
  EXPECT_THROW(manager->ClearLayer("OVERLAY"), std::out_of_range);
  EXPECT_THROW(manager->Show<PanelController>("UI/Test/Missing", "VIEW", nullptr), std::runtime_error);
  EXPECT_THROW(manager->Show<PanelController>("UI/Test/Bare", "VIEW", nullptr), QEL::Core::InvalidCastError);
  frames(1);
  EXPECT_EQ(panels(), 0);
  EXPECT_TRUE(manager->Layer("VIEW").node().children().empty());
}

TEST_F(Manager, AScreenShownOverOneSceneStaysUpThroughTheNextLoad) {
  writeContent("Scenes/Next.scene", R"({"objects": [{"name": "Hall"}]})");
  ink::GameObject& old = ink::GameObject::create("Old room");
  // Held by reference and not by pointer, so that a panel destroyed by the load would read as
  // false instead of dangling.
  ink::Ref<PanelController> panel(showPanel("LOADER"));
  frames(1);
  ASSERT_TRUE(engine->scenes().loadScene("Next"));
  frames(2);
  // Shows that the load really replaced the old scene, without which the panel's survival would
  // prove nothing.
  EXPECT_EQ(ink::GameObject::find("Old room"), nullptr);
  (void)old;
  ASSERT_NE(ink::GameObject::find("Hall"), nullptr);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->IsDisposed);
  EXPECT_EQ(panel->node().parent(), &manager->Layer("LOADER").node());
}

TEST_F(Manager, ClearLayerPlaysOutTheFirstScreenOrRemovesAPlainChild) {
  manager->ClearLayer("PROMPT");  // empty: nothing happens
  frames(1);
  EXPECT_TRUE(manager->Layer("PROMPT").node().children().empty());

  ink::Ref<PanelController> first(showPanel("PROMPT"));
  ink::Ref<PanelController> second(showPanel("PROMPT"));
  int outs = 0;
  // The count is reached through a pointer, so the handler object needs no access to the test's
  // locals.
  struct Counter {
    int* n;
    void Handle(BaseUIController&, const QEL::Core::EventArgs&) { ++*n; }
  } counter{&outs};
  first->OnPlayOutComplete.Add(&counter, &Counter::Handle);
  manager->ClearLayer("PROMPT");
  // The event is raised inside ClearLayer, before any frame runs. Only the object's removal waits
  // for the frame.
  EXPECT_EQ(outs, 1);
  frames(1);
  EXPECT_FALSE(first);
  // One call deals with the first child alone, so clearing a layer of two screens takes two calls.
  EXPECT_TRUE(second);

  // Has no controller to play out, so ClearLayer has to remove the object itself.
  ink::GameObject& plain = ink::GameObject::create("Plain");
  plain.transform().setParent(&manager->Layer("VIEW").node(), false);
  manager->ClearLayer("VIEW");
  frames(1);
  EXPECT_EQ(ink::GameObject::find("Plain"), nullptr);
}

TEST_F(Manager, PauseInputTogglesThroughTheHubOnlyWhileReady) {
  // A press made while the hub is not ready is dropped and not kept for later: once ready is set,
  // a single new tap gives exactly one Pause.
  script->tap("escape");
  frames(2);
  EXPECT_TRUE(hub->calls.empty());

  hub->ready = true;
  script->tap("escape");
  frames(1);
  EXPECT_THAT(hub->calls, ::testing::ElementsAre("Pause"));
  EXPECT_TRUE(hub->paused);
  frames(3);  // held or released: no new press
  EXPECT_EQ(hub->calls.size(), 1u);
  script->tap("escape");
  frames(1);
  EXPECT_THAT(hub->calls, ::testing::ElementsAre("Pause", "Unpause"));
  EXPECT_FALSE(hub->paused);
}

// Does not create the manager in SetUp, so each test decides what is in place when Create runs.
class ManagerSetUp : public UiFrameworkTest {};

TEST_F(ManagerSetUp, MissingUICameraStopsTheSetUpWithAClearError) {
  // Only the rig's root is tagged. The camera that Create needs is left out.
  ink::GameObject::create("Visual Controls").setTag("UIVisualControls");
  UIManager& m = UIManager::Create();
  EXPECT_TRUE(log.contains("no object tagged 'UICamera'"));
  EXPECT_TRUE(m.UILayers.empty());
  // Set-up stopped before any layer was built, so even the valid name VIEW is unknown here.
  EXPECT_THROW(m.Show<PanelController>("UI/Test/Panel", "VIEW", nullptr), std::out_of_range);
}

TEST_F(ManagerSetUp, WithoutAHubThereIsNoAssetStoreToShowFrom) {
  createManager();
  // Withdrawn only after the manager exists, so the failure comes from the missing hub and not
  // from set-up.
  UIHub::Register(nullptr);
  EXPECT_THROW(showPanel("VIEW"), std::runtime_error);
  script->tap("escape");
  frames(1);  // no hub: the pause poll does nothing
  // Puts back the registration made in SetUp before TearDown destroys the hub.
  UIHub::Register(hub.get());
}

}  // namespace
}  // namespace QEL::UI::test
