// The OpenGL renderer in a small hidden window: the demo scene's lit and unlit areas, the bloom halo around the
// bulb, and shader errors that name the program, the stage and the driver's log.
#include "engine/core/transform.hpp"
#include "engine/render_gl/gl_program.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

using ForwardRendererTest = GlSceneTest;

TEST_F(ForwardRendererTest, TheLightBrightensWhatItReachesAndLeavesTheRestDark) {
  frames(1);
  ASSERT_NE(backend(), nullptr) << "the GL backend did not start";
  EXPECT_GE(backend()->lastDrawCalls(), 5);  // floor, three cubes, bulb
  const Shot lit = shoot("lit");
  ASSERT_EQ(lit.width, kWidth);
  const glm::vec2 nearLight = onScreen({0.0f, 1.0f, 0.0f});  // the middle cube's face under the bulb
  const glm::vec2 farFloor = onScreen(scene.farCorner);
  EXPECT_GT(lit.meanAround(nearLight, 2), lit.meanAround(farFloor, 2) + 0.2f);

  scene.light->setEnabled(false);
  const Shot dark = shoot("unlit");
  EXPECT_LT(dark.meanAround(nearLight, 2), lit.meanAround(nearLight, 2) - 0.2f);
  EXPECT_LT(dark.mean(), lit.mean());
}

// Each kind of light, placed above the left cube, lights its top; the spot's cone leaves the floor beside it dark, though in range.
TEST_F(ForwardRendererTest, DirectionalPointAndSpotLightsEachLightWhatTheyFace) {
  scene.light->setEnabled(false);
  scene.post->profile.bloom.enabled = false;
  frames(1);
  const glm::vec2 top = onScreen({-2.0f, 1.0f, 0.5f}), beside = onScreen({-3.5f, 0.0f, -1.0f});
  const Shot dark = shoot("no-light");
  struct Case {
    LightType type;
    bool lightsBeside;
  };
  for (const Case& c : {Case{LightType::Directional, true}, Case{LightType::Point, true}, Case{LightType::Spot, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GameObject& o = GameObject::create("Test Light");
    o.transform().setPosition({-2.0f, 2.5f, 0.5f});
    o.transform().setEulerAngles({90.0f, 0.0f, 0.0f});  // facing down
    Light& light = o.addComponent<Light>();
    light.lightType = c.type;
    light.range = 6.0f;
    light.intensity = 3.0f;
    light.spotAngle = 30.0f;
    const Shot lit = shoot("light");
    EXPECT_GT(lit.meanAround(top, 1), dark.meanAround(top, 1) + 0.15f);
    EXPECT_EQ(lit.meanAround(beside, 1) > dark.meanAround(beside, 1) + 0.05f, c.lightsBeside);
    o.setActive(false);
    destroy(o);
  }
}

TEST_F(ForwardRendererTest, LinearFogTurnsTheFarFloorToTheFogColour) {
  scene.post->setEnabled(false);  // untouched colours, so the fog colour reads back as set
  scene.light->setEnabled(false);
  RenderSettings& s = renderSettings();
  s.ambientLight = glm::vec4(1.0f);
  s.fog = true;
  s.fogMode = FogMode::Linear;
  s.fogColor = {0.0f, 0.5f, 0.0f, 1.0f};
  s.fogStartDistance = 4.0f;
  s.fogEndDistance = 9.0f;
  frames(1);
  const Shot shot = shoot("fog");
  const auto at = [&](glm::vec3 world) {
    const glm::vec2 v = onScreen(world);
    return shot.pixels[size_t(int((1.0f - v.y) * float(kHeight)) * kWidth + int(v.x * float(kWidth)))];
  };
  const glm::vec3 farFloor = at({3.0f, 0.0f, 4.8f}), nearFloor = at({1.5f, 0.0f, -2.0f});
  EXPECT_NEAR(farFloor.g, 0.5f, 0.06f);
  EXPECT_LT(farFloor.r, 0.06f);
  EXPECT_GT(nearFloor.r, 0.4f) << "fog reached inside its start distance";
}

TEST_F(ForwardRendererTest, BloomRaisesTheBrightnessAroundTheBulb) {
  scene.post->profile.bloom.enabled = false;
  frames(1);
  const Shot plain = shoot("no-bloom");
  scene.post->profile.bloom.enabled = true;
  const Shot bloomed = shoot("bloom");
  // A ring just outside the bulb: the square around it minus the bulb itself.
  const glm::vec2 bulb = onScreen(scene.bulb);
  auto ring = [&](const Shot& s) { return s.meanAround(bulb, 8) * 17.0f * 17.0f - s.meanAround(bulb, 2) * 25.0f; };
  EXPECT_GT(ring(bloomed), ring(plain) * 1.05f);
  EXPECT_GT(bloomed.mean(), plain.mean());
}

TEST_F(ForwardRendererTest, DepthOfFieldBlursWhatIsOutOfFocus) {
  auto& dof = scene.post->profile.depthOfField;
  scene.post->profile.bloom.enabled = false;
  frames(1);
  const float sharp = sharpness(shoot("sharp"));
  dof.enabled = true;
  dof.focusDistance = 0.0f;  // nothing in focus
  const float blurred = sharpness(shoot("all-blurred"));
  EXPECT_LT(blurred, sharp * 0.8f);
  dof.focusDistance = glm::length(scene.camera->transform().position() - glm::vec3(0.0f, 0.5f, 0.5f));
  dof.aperture = 16.0f;
  const float focused = sharpness(shoot("focused"));
  EXPECT_GT(focused, blurred);
}

TEST_F(ForwardRendererTest, ATransparentObjectBlendsOverWhatIsBehindIt) {
  const glm::vec3 middleCube{0.0f, 0.5f, 0.0f};
  const glm::vec3 eye = scene.camera->transform().position();
  MeshRenderer& glass = demo::addShape("Glass", PrimitiveType::Cube, glm::mix(eye, middleCube, 0.5f), glm::vec3(1.0f),
      {0.0f, 0.2f, 1.0f, 0.5f});
  glass.sharedMaterial()->shader = "Unlit/Transparent";
  glass.gameObject().setActive(false);
  frames(1);
  const glm::vec2 at = onScreen({0.0f, 0.6f, -0.5f});  // the middle cube's lit front, behind the glass
  const glm::vec3 behind = shoot("without-glass").pixels[size_t(int((1.0f - at.y) * kHeight) * kWidth + int(at.x * kWidth))];
  glass.gameObject().setActive(true);
  const glm::vec3 through = shoot("with-glass").pixels[size_t(int((1.0f - at.y) * kHeight) * kWidth + int(at.x * kWidth))];
  EXPECT_GT(through.b, behind.b + 0.1f);
  EXPECT_LT(through.r, behind.r);
  EXPECT_GT(through.r, 0.1f) << "the glass hides what is behind it";
}

// A weapon-style overlay: a second camera in the right half clears depth only and draws only its layer.
TEST_F(ForwardRendererTest, AnOverlayCameraDrawsItsLayerInItsViewportOverTheMainPicture) {
  constexpr int kOverlayLayer = 8;
  scene.camera->cullingMask.value &= ~(1u << kOverlayLayer);
  GameObject& overlayObject = GameObject::create("Overlay Camera");
  overlayObject.transform().setPositionAndRotation(
      scene.camera->transform().position(), scene.camera->transform().rotation());
  Camera& overlay = overlayObject.addComponent<Camera>();
  overlay.depth = 1.0f;
  overlay.clearFlags = CameraClearFlags::Depth;
  overlay.cullingMask = LayerMask{1u << kOverlayLayer};
  overlay.rect = {0.5f, 0.0f, 0.5f, 1.0f};
  MeshRenderer& gun = demo::addShape("Gun", PrimitiveType::Cube,
      overlayObject.transform().position() + overlayObject.transform().forward() * 3.0f, glm::vec3(0.5f), {1, 0, 0, 1});
  gun.gameObject().setLayer(kOverlayLayer);
  gun.sharedMaterial()->shader = "Unlit/Color";

  const Shot shot = shoot("overlay");
  ASSERT_EQ(shot.width, kWidth);
  int redLeft = 0, redRight = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const glm::vec3 p = shot.pixels[size_t(y * shot.width + x)];
      if (p.r > 0.5f && p.g < 0.1f && p.b < 0.1f) ++(x < shot.width / 2 ? redLeft : redRight);
    }
  EXPECT_EQ(redLeft, 0) << "the main camera drew the overlay's layer";
  EXPECT_GT(redRight, 20);
  // The main camera's lit floor still shows beside the overlay's cube.
  EXPECT_GT(shot.meanAround(onScreen({1.5f, 0.0f, -1.0f}), 1), 0.05f);
}

TEST_F(ForwardRendererTest, AShaderThatDoesNotCompileNamesItsProgramStageAndLog) {
  frames(1);
  gl::Program program;
  std::string error;
  const char* vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
  const char* broken = "#version 330 core\nout vec4 o;\nvoid main() { o = undefinedThing; }\n";
  EXPECT_FALSE(program.build("ink surface", vertex, broken, error));
  EXPECT_NE(error.find("ink surface (fragment stage): "), std::string::npos) << error;
  EXPECT_NE(error.find("undefinedThing"), std::string::npos) << error;
}

}  // namespace
}  // namespace ink::test
