/*
 * Checks where rects end up on screen for given anchors, pivots, offsets, scalers and canvas
 * modes. Elements are placed under the fixture's root canvas and their world corners compared with
 * results worked out by hand. On an overlay canvas world units are screen pixels, with corner 0 at
 * the bottom left and corner 2 at the top right. Scale and camera placement are read after an
 * update, while corners are also asked for straight after a change.
 */
#include <gmock/gmock.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ink::test {
namespace {

using RectLayoutTest = UiTest;

// Compares each component within 0.001. what names the failing check in the message, which matters
// when one loop runs many cases.
void expectNear(glm::vec2 a, glm::vec2 b, const char* what) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-3f))) << what << ": " << a.x << "," << a.y << " vs " << b.x << ","
                                                         << b.y;
}

// One row of the table below. The position runs from the anchors to the pivot, and size is added
// to the span between the anchors, so a negative size insets a stretched rect.
struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  glm::vec2 worldMin, worldMax;  // expected screen corners in pixels on an 800x600 overlay
};

TEST_F(RectLayoutTest, AnchorsPivotsPositionsAndSizesPlaceCornersOnScreen) {
  // Two rows worked out: "centred, moved" starts at x = 400 + 10 - 50 = 360 and y = 300 - 20 - 25
  // = 255. "stretch with insets" is 800 - 20 = 780 wide about the centre, so it runs from 10 to
  // 790.
  const LayoutCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {350, 275}, {450, 325}},
      {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, -20}, {100, 50}, {360, 255}, {460, 305}},
      {"bottom-left pivot at bottom-left anchor", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 30}, {5, 5}, {25, 35}},
      {"top-right pivot at top-right anchor", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}, {750, 550}, {790, 590}},
      {"stretch full", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {800, 600}},
      {"stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20}, {790, 580}},
      {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 60}, {0, 540}, {800, 600}},
      {"left column, pivot off-centre", {0, 0}, {0, 1}, {0, .5f}, {30, 0}, {100, -100}, {30, 50}, {130, 550}},
  };
  for (const LayoutCase& c : cases) {
    ui::RectTransform& rt = element(c.name, *root, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
    ui().update();
    const auto corners = rt.worldCorners();
    expectNear(glm::vec2(corners[0]), c.worldMin, c.name);
    expectNear(glm::vec2(corners[2]), c.worldMax, c.name);
    // Clears the element away so that every case starts from the bare canvas.
    destroy(rt.gameObject());
  }
}

TEST_F(RectLayoutTest, OffsetsAndSizeWithAnchorsRoundTrip) {
  ui::RectTransform& rt = element("e", *root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // Each offset is measured from its own anchor corner, so insets are positive for the minimum and
  // negative for the maximum. The width left is 800 - 10 - 30 = 760, the height 600 - 20 - 40 =
  // 540.
  rt.setOffsetMin({10, 20});
  rt.setOffsetMax({-30, -40});
  expectNear(rt.offsetMin(), {10, 20}, "offsetMin");
  expectNear(rt.offsetMax(), {-30, -40}, "offsetMax");
  expectNear(rt.rect().size, {760, 540}, "size");
  // The anchors stay stretched over 800, so the size delta has to become 100 - 800 = -700.
  rt.setSizeWithCurrentAnchors(ui::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(rt.rect().width(), 100);
}

TEST_F(RectLayoutTest, ChildFollowsWhenParentResizesAndNestedLayoutIsLazy) {
  ui::RectTransform& panel = element("panel", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});
  // Anchor and pivot are both at the top right, so the child's corner 2 is the panel's: 400 + 100
  // = 500 before, 400 + 200 = 600 after.
  ui::RectTransform& child = element("child", panel, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {1, 1});
  expectNear(glm::vec2(child.worldCorners()[2]), {500, 350}, "before");
  panel.setSizeDelta({400, 100});
  // No update runs after the resize: asking for the corners must itself bring a stale layout up to
  // date.
  expectNear(glm::vec2(child.worldCorners()[2]), {600, 350}, "after");
  // Taken after the corners were read, so the layout is already current and the updates have
  // nothing to do.
  const uint32_t version = child.geometryVersion();
  ui().update();
  ui().update();
  EXPECT_EQ(child.geometryVersion(), version) << "an unchanged layout is not recomputed";
}

TEST_F(RectLayoutTest, ScalerMapsScreenPixelsAndCanvasUnits) {
  auto& scaler = canvas->gameObject().addComponent<ui::CanvasScaler>();
  scaler.scaleMode = ui::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {400, 300};
  // The scale factor is worked out in the update: 800 / 400 and 600 / 300 both give 2.
  ui().update();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  expectNear(root->rect().size, {400, 300}, "canvas units");
  ui::RectTransform& rt = element("e", *root, {0, 0}, {0, 0}, {10, 10}, {50, 50}, {0, 0});
  ui().update();
  // (10 + 50) units * 2 = 120 pixels.
  expectNear(glm::vec2(rt.worldCorners()[2]), {120, 120}, "pixels");
  expectNear(canvas->screenToCanvas({120, 120}), {60, 60}, "screenToCanvas");
  expectNear(canvas->canvasToScreen({60, 60}), {120, 120}, "canvasToScreen");

  // At 1 the height alone decides: 600 / 300 = 2, whereas the width would ask for 1600 / 400 = 4.
  scaler.matchWidthOrHeight = 1.0f;
  ui().setScreenSize({1600, 600});  // width says 4, height says 2
  ui().update();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(RectLayoutTest, CameraCanvasSitsAtPlaneDistanceInFrontOfItsCameraWhateverItsParent) {
  GameObject& holder = GameObject::create("holder");
  // The holder's offset and scale would move and enlarge the canvas if it simply followed its
  // parent.
  holder.transform().setPosition({100, 50, -7});
  holder.transform().setLocalScale({3, 3, 3});
  canvas->transform().setParent(&holder.transform());
  canvas->setRenderMode(ui::RenderMode::ScreenSpaceCamera);
  canvas->setPlaneDistance(10);
  ui::CameraView view;
  view.position = {1, 2, 3};
  view.fieldOfView = 90;
  canvas->setRenderCamera([&view] { return view; });
  ui().update();
  // The camera's position plus 10 along its view direction, +Z: 3 + 10 = 13.
  const glm::vec3 p = canvas->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-3);
  EXPECT_NEAR(p.y, 2, 1e-3);
  EXPECT_NEAR(p.z, 13, 1e-3);
  // The canvas's height fills the view at that distance: 2 * 10 * tan(45 degrees).
  const auto corners = root->worldCorners();
  // Corners 0 and 1 are the bottom and top of the left edge, so their distance is the canvas
  // height.
  EXPECT_NEAR(corners[1].y - corners[0].y, 20.0f, 1e-3);
  EXPECT_EQ(ui().drawList().batches.at(0).mode, ui::RenderMode::ScreenSpaceCamera);
  EXPECT_TRUE(ui().drawList().batches.at(0).depthTest);
}

TEST_F(RectLayoutTest, NestedCanvasesAreLaidOutInTheirParentAndDrawInItsBatch) {
  ui::RectTransform& panel = element("panel", *root, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  auto& nested = panel.gameObject().addComponent<ui::Canvas>();
  ui().update();
  // The left half of the screen. A root canvas would have been stretched over all of it.
  expectNear(glm::vec2(panel.worldCorners()[2]), {400, 600}, "nested canvas keeps its anchors");
  EXPECT_FALSE(nested.isRootCanvas());
  EXPECT_EQ(ui().drawList().batches.size(), 1u);
}

TEST_F(RectLayoutTest, SceneFilesReplaceTheTransformWithARect) {
  writeContent("Scenes/Menu.scene", R"({"objects": [{"name": "Root", "components": [{"type": "RectTransform"},
    {"type": "Canvas"}], "children": [{"name": "Bar", "components": [
    {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 0], "m_Pivot": [0.5, 0],
     "m_SizeDelta": [0, 40]}]}]}]})");
  engine->scenes().loadSceneImmediately("Menu");
  GameObject* bar = GameObject::find("Bar");
  ASSERT_NE(bar, nullptr);
  // The cast succeeds only if the loader replaced the plain transform with the rect from the
  // scene.
  auto* rt = dynamic_cast<ui::RectTransform*>(&bar->transform());
  ASSERT_NE(rt, nullptr);
  ui().update();
  expectNear(glm::vec2(rt->worldCorners()[0]), {0, 0}, "bottom-left");
  // Stretched across the bottom with its pivot on the lower edge, the bar reaches from 0 to 800
  // and is 40 high.
  expectNear(glm::vec2(rt->worldCorners()[2]), {800, 40}, "top-right");
}

}  // namespace
}  // namespace ink::test
