// Pointer events reach colliders in the 3D scene through a camera, under the UI's own graphics.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/physics_module.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_module.hpp"
#include "engine/ui/bridge/physics_raycaster.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/event_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks that a raycaster on a camera turns pointer positions into enter, down and exit events on
// a collider in the scene. A box stands five units along z, and the log on it records what it
// receives, in order. The pointer is scripted: a test places it, runs a frame so that the event
// system can react, and then compares the log with the expected sequence.
struct PointerLog : Behaviour, ui::IPointerEnterHandler, ui::IPointerExitHandler, ui::IPointerDownHandler {
  std::vector<std::string> events;
  void onPointerEnter(ui::PointerEventData&) override { events.push_back("enter"); }
  void onPointerExit(ui::PointerEventData&) override { events.push_back("exit"); }
  void onPointerDown(ui::PointerEventData&) override { events.push_back("down"); }
};

class PhysicsRaycasterTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    installPhysicsModule(*engine);
    installRenderModule(*engine);
    GameObject& eye = GameObject::create("Eye");
    camera = &eye.addComponent<Camera>();
    // A fixed aspect of 4:3 keeps the projection independent of the display, with (400, 300) as
    // the centre of the view.
    camera->aspectOverride = 800.0f / 600.0f;
    raycaster = &eye.addComponent<ui::PhysicsRaycaster>();
    GameObject& box = GameObject::create("Box");
    box.transform().setPosition({0, 0, 5});
    box.addComponent<BoxCollider>();
    log = &box.addComponent<PointerLog>();
    // The box was just placed and no physics step has run, so its transform is handed to the
    // physics world before the first ray is cast.
    engine->service<PhysicsWorld>().syncTransforms();
  }
  void pointAt(glm::vec2 at) {
    pointer->moveTo(at);
    frames(1);
  }
  Camera* camera = nullptr;
  ui::PhysicsRaycaster* raycaster = nullptr;
  PointerLog* log = nullptr;
};

TEST_F(PhysicsRaycasterTest, TheColliderUnderThePointerIsEnteredPressedAndLeft) {
  pointAt({400, 300});
  // The pointer is already over the box, so the click adds a press but no second enter. The
  // release leaves no entry because the log has no handler for it.
  click({400, 300});
  pointAt({10, 10});
  EXPECT_THAT(log->events, ElementsAre("enter", "down", "exit"));
}

TEST_F(PhysicsRaycasterTest, UiGraphicsOverTheWorldTakeThePointerFirst) {
  add<ui::Image>("Panel", *root, {0, 0}, {200, 200});
  pointAt({400, 300});
  EXPECT_THAT(log->events, IsEmpty());
}

TEST_F(PhysicsRaycasterTest, NothingOutsideTheEventMaskTheViewportOrWhileDisabled) {
  // The mask holds layer 5 alone, and the box was not put on that layer.
  raycaster->eventMask = LayerMask{1u << 5};
  pointAt({400, 300});
  raycaster->eventMask = LayerMask::everything();
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half: the centre is its left edge, the box is off to the side
  // The viewport now starts at x = 400, so a pointer at 200 lies outside it.
  pointAt({200, 300});
  camera->rect = {0.0f, 0.0f, 1.0f, 1.0f};
  raycaster->setEnabled(false);
  pointAt({401, 300});
  EXPECT_THAT(log->events, IsEmpty());
  raycaster->setEnabled(true);
  // The same box is entered once the settings are restored, so the earlier silence came from them
  // and not from a box out of reach.
  pointAt({400, 300});
  EXPECT_THAT(log->events, ElementsAre("enter"));
}

}  // namespace
}  // namespace ink::test
