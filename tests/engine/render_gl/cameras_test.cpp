// Several cameras in one frame: a weapon camera draws its layer over the finished scene, nothing draws the Invisible
// layer, and each camera's post stack applies to the picture after it, inside its own viewport.
#include "engine/core/layers.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

constexpr float kToneMappedWhite = 0.804f;  // ACES of 1.0

class CamerasTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped()) return;
    if (layers::nameToLayer("Weapon") < 0) layers::define(7, "Weapon");
    if (layers::nameToLayer("Invisible") < 0) layers::define(14, "Invisible");
    weaponLayer = layers::nameToLayer("Weapon");
    invisibleLayer = layers::nameToLayer("Invisible");
    scene.camera->cullingMask.value &= ~LayerMask::getMask({"Weapon", "Invisible"}).value;
  }
  // Drawn after the main camera from the same place: its layer only, over the scene's colours with a clear depth.
  Camera& addWeaponCamera() {
    GameObject& o = GameObject::create("Weapon Camera");
    const Transform& eye = scene.camera->transform();
    o.transform().setPositionAndRotation(eye.position(), eye.rotation());
    Camera& camera = o.addComponent<Camera>();
    camera.depth = 1.0f;
    camera.clearFlags = CameraClearFlags::Depth;
    camera.cullingMask = LayerMask::getMask({"Weapon"});
    return camera;
  }
  static int redPixels(const Shot& s) {
    return int(std::count_if(s.pixels.begin(), s.pixels.end(), [](glm::vec3 p) { return p.r > 0.5f && p.g < 0.1f && p.b < 0.1f; }));
  }
  int weaponLayer = -1, invisibleLayer = -1;
};

TEST_F(CamerasTest, TheWeaponCameraDrawsOverTheSceneAndOnlyItsOwnStackTouchesIt) {
  demo::addFacingQuad("Wall", *scene.camera, 2.0f, 1.0f, "Unlit/Color", {0.0f, 0.0f, 1.0f, 1.0f});
  MeshRenderer& gun = demo::addFacingQuad("Gun", *scene.camera, 3.0f, 1.0f, "Unlit/Color", {1.0f, 0.0f, 0.0f, 1.0f});
  gun.gameObject().setLayer(weaponLayer);
  const glm::vec2 centre{0.5f, 0.5f};
  expectColour(shoot("no-weapon-camera").at(centre), {0.0f, 0.0f, kToneMappedWhite}, "the wall, tone mapped by the main stack");

  Camera& weapon = addWeaponCamera();
  expectColour(shoot("weapon").at(centre), {1.0f, 0.0f, 0.0f}, "the gun over the nearer wall, untouched by the main stack",
      0.03f);
  weapon.gameObject().addComponent<PostProcessStack>();
  expectColour(shoot("weapon-stack").at(centre), {kToneMappedWhite, 0.0f, 0.0f}, "the gun under its own stack", 0.03f);
}

TEST_F(CamerasTest, NoCameraDrawsTheInvisibleLayer) {
  addWeaponCamera();
  MeshRenderer& blocker = demo::addFacingQuad("Blocker", *scene.camera, 3.0f, 1.0f, "Unlit/Color", {1.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_GT(redPixels(shoot("visible-blocker")), 100);
  blocker.gameObject().setLayer(invisibleLayer);
  EXPECT_EQ(redPixels(shoot("invisible-blocker")), 0);
}

// A camera over the right half with a stack and nothing to draw tone maps only that half of the main camera's white.
TEST_F(CamerasTest, AStackAppliesInsideItsCamerasViewportOnly) {
  scene.post->setEnabled(false);
  demo::addFacingQuad("Backdrop", *scene.camera, 3.0f, 8.0f, "Unlit/Color", glm::vec4(1.0f));
  Camera& right = addWeaponCamera();
  right.cullingMask = LayerMask{0};
  right.rect = {0.5f, 0.0f, 0.5f, 1.0f};
  right.gameObject().addComponent<PostProcessStack>();
  const Shot shot = shoot("half-stack");
  expectColour(shot.at({0.25f, 0.5f}), glm::vec3(1.0f), "left, outside the stack's camera", 0.02f);
  expectColour(shot.at({0.75f, 0.5f}), glm::vec3(kToneMappedWhite), "right, inside it", 0.02f);
}

}  // namespace
}  // namespace ink::test
