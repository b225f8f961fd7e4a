// The UI draw list in the GL renderer: overlay canvases over the finished frame (after bloom and tone mapping),
// world canvases in the scene behind what stands in front of them, camera canvases at their plane in their camera's
// view, clip rects, sprites from image files, and the glyph atlas uploaded only when it changes.
#include <epoxy/gl.h>

#include "engine/render/light.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/bridge/camera_view_of.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

// A pixel box of the shot (top-left origin) from a rect in screen pixels (bottom-left origin).
struct Box {
  glm::ivec2 from, to;
};
Box screenBox(glm::vec2 min, glm::vec2 size) {
  return {{int(min.x), kHeight - int(min.y + size.y)}, {int(min.x + size.x), kHeight - int(min.y)}};
}

class UiPassTest : public GlSceneTest {
 protected:
  ui::Image& addPanel(ui::RectTransform& parent, glm::vec2 min, glm::vec2 size, glm::vec4 colour) {
    ui::Image& image = demo::addRect("Panel", parent, min, size).gameObject().addComponent<ui::Image>();
    image.setColor(colour);
    return image;
  }
  // The screen box around a world-space rectangle facing the camera.
  Box worldBox(glm::vec3 centre, glm::vec2 halfSize) const {
    const glm::vec2 a = onScreen(centre - glm::vec3(halfSize, 0.0f)), b = onScreen(centre + glm::vec3(halfSize, 0.0f));
    return {{int(std::min(a.x, b.x) * kWidth), int((1.0f - std::max(a.y, b.y)) * kHeight)},
            {int(std::max(a.x, b.x) * kWidth), int((1.0f - std::min(a.y, b.y)) * kHeight)}};
  }
  static int edges(const Shot& s, const Box& b) { return s.edgesIn(b.from, b.to); }
};

TEST_F(UiPassTest, TheDemoSceneShowsItsLitAreasBloomAndAnOverlayText) {
  ui::Canvas& hud = demo::addCanvas("HUD", ui::RenderMode::ScreenSpaceOverlay);
  const glm::vec2 textMin{4.0f, 68.0f}, textSize{70.0f, 20.0f};
  demo::addText(hud.rectTransform(), "INK TIDE", textMin, textSize, 16.0f);
  frames(1);
  ASSERT_EQ(engine->service<ui::UiSystem>().screenSize(), glm::vec2(kWidth, kHeight)) << "the UI lays out the window";
  const Shot shot = shoot("demo");
  ASSERT_EQ(shot.width, kWidth);
  EXPECT_GT(shot.meanAround(onScreen({0.0f, 1.0f, 0.0f}), 2), shot.meanAround(onScreen(scene.farCorner), 2) + 0.2f)
      << "lit against unlit";
  const int inText = edges(shot, screenBox(textMin, textSize));
  const int beside = edges(shot, screenBox({kWidth - textMin.x - textSize.x, textMin.y}, textSize));
  EXPECT_GT(inText, 20) << "no text drawn";
  EXPECT_GT(inText, beside * 3) << "the text's rect is no busier than an empty one";

  scene.post->profile.bloom.enabled = false;
  const Shot plain = shoot("demo-no-bloom");
  const glm::vec2 bulb = onScreen(scene.bulb);
  auto ring = [&](const Shot& s) { return s.meanAround(bulb, 8) * 17.0f * 17.0f - s.meanAround(bulb, 2) * 25.0f; };
  EXPECT_GT(ring(shot), ring(plain) * 1.05f) << "no bloom halo";
  EXPECT_EQ(edges(plain, screenBox(textMin, textSize)), inText) << "the text was bloomed";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Overlays blend over the tone-mapped frame: their colours read back as set, straight alpha over what is below.
TEST_F(UiPassTest, OverlayColoursAreNeitherToneMappedNorBloomed) {
  ui::Canvas& hud = demo::addCanvas("HUD", ui::RenderMode::ScreenSpaceOverlay);
  const glm::vec2 size{20.0f, 10.0f};
  const glm::vec2 grey{2.0f, 78.0f}, red{kWidth - 22.0f, 78.0f};  // top corners: the black background
  frames(1);
  const Shot before = shoot("no-overlay");
  expectColour(before.at({(grey.x + 10.0f) / kWidth, (grey.y + 5.0f) / kHeight}), {0, 0, 0}, "background");
  addPanel(hud.rectTransform(), grey, size, {0.5f, 0.5f, 0.5f, 1.0f});
  addPanel(hud.rectTransform(), red, size, {1.0f, 0.0f, 0.0f, 0.5f});
  const Shot shot = shoot("overlay-colours");
  expectColour(shot.at({(grey.x + 10.0f) / kWidth, (grey.y + 5.0f) / kHeight}), {0.5f, 0.5f, 0.5f}, "grey", 0.02f);
  expectColour(shot.at({(red.x + 10.0f) / kWidth, (red.y + 5.0f) / kHeight}), {0.5f, 0.0f, 0.0f}, "half red", 0.02f);
}

// Later batches (higher sorting order) and later siblings draw over earlier ones.
TEST_F(UiPassTest, OverlayCanvasesAndTheirElementsDrawInTheListsOrder) {
  ui::Canvas& low = demo::addCanvas("Low", ui::RenderMode::ScreenSpaceOverlay);
  ui::Canvas& high = demo::addCanvas("High", ui::RenderMode::ScreenSpaceOverlay);
  addPanel(low.rectTransform(), {10.0f, 10.0f}, {40.0f, 40.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
  addPanel(high.rectTransform(), {30.0f, 10.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  addPanel(high.rectTransform(), {60.0f, 10.0f}, {40.0f, 40.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  const glm::vec2 greenUnderRed{40.0f / kWidth, 30.0f / kHeight}, redUnderBlue{65.0f / kWidth, 30.0f / kHeight};
  struct Case {
    int lowOrder, highOrder;
    glm::vec3 overlap;
  };
  for (const Case& c : {Case{0, 1, {1, 0, 0}}, Case{2, 1, {0, 1, 0}}}) {
    SCOPED_TRACE(c.lowOrder);
    low.setSortingOrder(c.lowOrder);
    high.setSortingOrder(c.highOrder);
    const Shot shot = shoot("order");
    expectColour(shot.at(greenUnderRed), c.overlap, "where the canvases overlap");
    expectColour(shot.at(redUnderBlue), {0, 0, 1}, "the later sibling");
  }
}

// World text between the camera and the cubes: a wall in front hides it, one behind it does not.
TEST_F(UiPassTest, WorldSpaceTextIsHiddenByWhatStandsInFrontOfIt) {
  scene.post->setEnabled(false);
  const glm::vec3 at{0.0f, 1.6f, -2.5f};
  ui::Canvas& sign = demo::addCanvas("Sign", ui::RenderMode::WorldSpace, at, {200.0f, 60.0f}, 0.01f);
  demo::addText(sign.rectTransform(), "EXIT", {0.0f, 0.0f}, {200.0f, 60.0f}, 40.0f);
  MeshRenderer& wall = demo::addShape("Wall", PrimitiveType::Cube, at, {3.0f, 1.5f, 0.1f}, {0.2f, 0.2f, 0.2f, 1.0f});
  wall.sharedMaterial()->shader = "Unlit/Color";
  const Box text = worldBox(at, {0.9f, 0.25f});
  constexpr int kHiddenLayer = 9;
  struct Case {
    float wallZ;
    bool cameraDrawsLayer;
    bool textSeen;
  };
  for (const Case& c : {Case{at.z + 0.5f, true, true}, Case{at.z - 0.5f, true, false}, Case{at.z + 0.5f, false, false}}) {
    SCOPED_TRACE(std::to_string(c.wallZ) + (c.cameraDrawsLayer ? "" : ", on a layer the camera does not draw"));
    wall.transform().setPosition({at.x, at.y, c.wallZ});
    sign.gameObject().setLayer(c.cameraDrawsLayer ? 0 : kHiddenLayer);
    scene.camera->cullingMask.value &= ~(1u << kHiddenLayer);
    const Shot shot = shoot(c.textSeen ? "sign-seen" : "sign-hidden");
    if (c.textSeen) EXPECT_GT(edges(shot, text), 15);
    else EXPECT_EQ(edges(shot, text), 0);
  }
}

// A camera canvas at 3 m: the panel hides the room beyond it; a cube nearer than the plane stays in front.
TEST_F(UiPassTest, ACameraCanvasSitsAtItsPlaneInItsCamerasView) {
  scene.post->setEnabled(false);
  ui::Canvas& screen = demo::addCanvas("Screen", ui::RenderMode::ScreenSpaceCamera);
  screen.setRenderCamera(ui::cameraProviderOf(*scene.camera));
  screen.setPlaneDistance(3.0f);
  addPanel(screen.rectTransform(), {0.0f, 0.0f}, {kWidth, kHeight}, {0.0f, 0.0f, 1.0f, 1.0f});
  const Transform& eye = scene.camera->transform();
  MeshRenderer& near = demo::addShape("Near", PrimitiveType::Cube, eye.position() + eye.forward() * 1.5f,
      glm::vec3(0.3f), {1.0f, 0.0f, 0.0f, 1.0f});
  near.sharedMaterial()->shader = "Unlit/Color";
  const Shot shot = shoot("camera-canvas");
  expectColour(shot.at({0.5f, 0.5f}), {1, 0, 0}, "the near cube");
  expectColour(shot.at({0.1f, 0.1f}), {0, 0, 1}, "the panel over the floor");
  expectColour(shot.at({0.9f, 0.9f}), {0, 0, 1}, "the panel over the background");
}

// A UI camera riding on the main one, drawing after it over a cleared depth: the half-transparent panel is blended
// once, by the UI camera (over the scene it draws again), whether the canvas names its camera or only its pose.
TEST_F(UiPassTest, ACameraCanvasIsDrawnOnceWhenTwoCamerasShareItsPose) {
  scene.post->setEnabled(false);
  frames(1);
  const Shot before = shoot("no-panel");
  GameObject& uiCameraObject = GameObject::create("UI Camera");
  uiCameraObject.transform().setPositionAndRotation(
      scene.camera->transform().position(), scene.camera->transform().rotation());
  Camera& uiCamera = uiCameraObject.addComponent<Camera>();
  uiCamera.depth = 1.0f;
  uiCamera.clearFlags = CameraClearFlags::Depth;
  ui::Canvas& screen = demo::addCanvas("Screen", ui::RenderMode::ScreenSpaceCamera);
  screen.setPlaneDistance(3.0f);
  addPanel(screen.rectTransform(), {0.0f, 0.0f}, {kWidth, kHeight}, {0.0f, 0.0f, 1.0f, 0.5f});
  const glm::vec2 floor = onScreen({1.5f, 0.0f, -1.0f});
  for (bool named : {true, false}) {
    SCOPED_TRACE(named ? "the view names its camera" : "a pose only");
    screen.setRenderCamera(named ? ui::cameraProviderOf(uiCamera) : ui::CameraProvider([&uiCamera] {
      ui::CameraView view = ui::cameraViewOf(uiCamera);
      view.source = nullptr;
      return view;
    }));
    const Shot shot = shoot("camera-canvas-once");
    expectColour(shot.at({0.9f, 0.9f}), {0.0f, 0.0f, 0.5f}, "over the black background", 0.03f);
    if (named) expectColour(shot.at(floor), before.at(floor) * 0.5f + glm::vec3(0, 0, 0.5f), "over the floor", 0.03f);
  }
}

TEST_F(UiPassTest, AMaskClipsWhatLiesOutsideItsRect) {
  ui::Canvas& hud = demo::addCanvas("HUD", ui::RenderMode::ScreenSpaceOverlay);
  ui::RectTransform& mask = demo::addRect("Mask", hud.rectTransform(), {20.0f, 70.0f}, {40.0f, 15.0f});
  mask.gameObject().addComponent<ui::RectMask2D>();
  addPanel(mask, {-20.0f, 0.0f}, {120.0f, 15.0f}, {0.0f, 1.0f, 0.0f, 1.0f});  // pokes out on both sides
  const Shot shot = shoot("mask");
  const float y = 77.0f / kHeight;
  expectColour(shot.at({40.0f / kWidth, y}), {0, 1, 0}, "inside");
  expectColour(shot.at({10.0f / kWidth, y}), {0, 0, 0}, "left of the mask");
  expectColour(shot.at({90.0f / kWidth, y}), {0, 0, 0}, "right of the mask");
}

TEST_F(UiPassTest, AnImageShowsItsSpriteFromAnImageFileTheRightWayUp) {
  writeImage("UI/Swatch.png", 4, 4, quarterTexels(4));
  ui::Canvas& hud = demo::addCanvas("HUD", ui::RenderMode::ScreenSpaceOverlay);
  const glm::vec2 min{10.0f, 40.0f};
  addPanel(hud.rectTransform(), min, {40.0f, 40.0f}, glm::vec4(1.0f)).setSprite(ui::loadSprite("ui/SWATCH"));
  const Shot shot = shoot("sprite");
  auto at = [&](float x, float y) { return shot.at({(min.x + x) / kWidth, (min.y + y) / kHeight}); };
  expectColour(at(10, 30), {1, 0, 0}, "top left");
  expectColour(at(30, 30), {0, 1, 0}, "top right");
  expectColour(at(10, 10), {0, 0, 1}, "bottom left");
  expectColour(at(30, 10), {1, 1, 0}, "bottom right");
}

TEST_F(UiPassTest, TheGlyphAtlasIsUploadedAgainOnlyWhenNewGlyphsChangeIt) {
  ui::Canvas& hud = demo::addCanvas("HUD", ui::RenderMode::ScreenSpaceOverlay);
  ui::Text& label = demo::addText(hud.rectTransform(), "AB", {4.0f, 60.0f}, {80.0f, 20.0f}, 15.0f);
  frames(2);
  const int settled = backend()->textureUploads();
  frames(3);
  EXPECT_EQ(backend()->textureUploads(), settled) << "uploaded while nothing changed";
  label.setText("BA");  // the same glyphs: a new draw list, the same atlas
  frames(2);
  EXPECT_EQ(backend()->textureUploads(), settled);
  label.setText("BA%Qz");
  frames(2);
  EXPECT_EQ(backend()->textureUploads(), settled + 1);
}

}  // namespace
}  // namespace ink::test
