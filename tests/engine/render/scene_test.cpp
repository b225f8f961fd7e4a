/*
 * Loads a scene written as JSON and checks that its values reach the camera, effects, renderer,
 * light and particle components. It then runs one frame to see what the camera draws and how many
 * particles the service finds in a region. The material and scene files must be written before the
 * load, since the scene refers to the material by path.
 */
#include <gtest/gtest.h>

#include "engine/render/light.hpp"
#include "engine/render/particle_service.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace ink::test {
namespace {

using RenderScene = RenderTest;

TEST_F(RenderScene, SceneFilesConfigureEveryRenderComponent) {
  writeContent("Materials/Floor.mat", R"({"color": [0.5, 0.5, 0.5, 1]})");
  // References leave out the extension, so "Materials/Floor" means the Floor.mat written above,
  // while the plane mesh needs no file here.
  writeContent("Scenes/Room.scene", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [
      {"type": "Camera", "fieldOfView": 50, "farClipPlane": 80, "clearFlags": "SolidColor", "allowHDR": false,
       "cullingMask": ["Default"]},
      {"type": "PostProcessStack", "profile": {"depthOfField": {"enabled": true, "focusMode": "PointAverage"},
                                               "bloom": {"enabled": true}, "vignette": {"intensity": 0.5}}},
      {"type": "AmbientOcclusion", "intensity": 0.5}, {"type": "VolumetricLighting"}]},
    {"name": "Floor", "position": [0, -1, 5], "components": [
      {"type": "MeshFilter", "mesh": "Primitives/Plane"}, {"type": "MeshRenderer", "materials": ["Materials/Floor"]}]},
    {"name": "Lamp", "components": [{"type": "Light", "lightType": "Spot", "color": [1, 0.5, 0, 0.25]}]},
    {"name": "Dust", "position": [0, 0, 5], "components": [{"type": "ParticleSystem", "rateOverTime": 0, "shape": "Box",
       "startSpeed": {"min": 0, "max": 0}, "bursts": [{"time": 0, "count": 12}], "material": "Materials/Floor"}]}
  ]})");
  engine->scenes().loadSceneImmediately("Room");
  Camera* cam = Camera::main();
  // The test cannot go on without a camera, as the lines below dereference it.
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);
  EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_FALSE(cam->allowHDR);
  EXPECT_EQ(cam->cullingMask, LayerMask::getMask({"Default"}));
  EXPECT_TRUE(hasDepthOfFieldEnabled(*cam));
  auto* stack = cam->getComponent<PostProcessStack>();
  EXPECT_TRUE(stack->profile.bloom.enabled);
  EXPECT_FLOAT_EQ(stack->profile.vignette.intensity, 0.5f);
  EXPECT_FLOAT_EQ(cam->getComponent<AmbientOcclusion>()->intensity, 0.5f);
  // The scene gives this component no settings, so it has to be enabled by default.
  EXPECT_TRUE(cam->getComponent<VolumetricLighting>()->enabled());

  auto* floor = GameObject::find("Floor")->getComponent<MeshRenderer>();
  EXPECT_FLOAT_EQ(floor->sharedMaterial()->color().r, 0.5f);
  EXPECT_TRUE(floor->isVisible());
  EXPECT_EQ(GameObject::find("Lamp")->getComponent<Light>()->lightType, LightType::Spot);
  EXPECT_FLOAT_EQ(GameObject::find("Lamp")->getComponent<Light>()->color.a, 0.25f);

  frames(1);
  // The view lists Floor alone: neither the lamp nor the particle system appears among the drawn
  // objects.
  EXPECT_EQ(backend().view("Main Camera")->objects, std::vector<std::string>{"Floor"});
  ParticleSystem* dust = GameObject::find("Dust")->getComponent<ParticleSystem>();
  // With a rate of 0, the 12 come from the burst at time 0, which has already fired in the first
  // frame.
  EXPECT_EQ(dust->particleCount(), 12);
  // Pointer equality: two components naming the same path share one material and do not load a
  // copy each.
  EXPECT_EQ(dust->material, floor->sharedMaterial());
  int reported = 0;
  // The callback receives each system with its count inside the box. The particles have no speed,
  // so all 12 are still around Dust's position.
  engine->service<ParticleService>().forEachInside(Bounds{{0, 0, 5}, {1, 1, 1}}, [&](ParticleSystem& ps, int n) {
    EXPECT_EQ(&ps, dust);
    reported += n;
  });
  EXPECT_EQ(reported, 12);
  // This adds one for each call and not for each particle, so an unchanged 12 shows the callback
  // is not run for a system with nothing inside.
  engine->service<ParticleService>().forEachInsideSphere({0, 5, 5}, 1.0f, [&](ParticleSystem&, int) { ++reported; });
  EXPECT_EQ(reported, 12);  // none up there
}

}  // namespace
}  // namespace ink::test
