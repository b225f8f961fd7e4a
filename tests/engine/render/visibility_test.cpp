/*
 * Checks which cubes a camera draws, holding the renderer's own isVisible() against the names the
 * null backend recorded for the frame. Further tests cover renderer bounds, the shape and winding
 * of built-in meshes, light reach and fog loaded from a scene. isVisible() and bounds() answer
 * straight after a change, while a backend view is only as fresh as the last frame.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/layers.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A negative index means the name is unknown, so the layer is defined only once and later calls
// reuse it. Callers should use the returned index, since a name defined elsewhere may not sit at
// 14.
int invisibleLayer() {
  if (layers::nameToLayer("Invisible") < 0) layers::define(14, "Invisible");
  return layers::nameToLayer("Invisible");
}

using Visibility = RenderTest;

// One row of the table: arrange alters a new camera and cube, and visible is the answer expected
// from both the renderer and the recorded view.
struct Case {
  const char* name;
  std::function<void(Camera&, MeshRenderer&)> arrange;
  bool visible;
};

TEST_F(Visibility, FollowsEnabledFlagsLayersAndTheFrustum) {
  // The cube starts at z = 5 and spans 4.5 to 5.5, so a far plane of 3 leaves it wholly outside.
  const Case cases[] = {
      {"in front", [](Camera&, MeshRenderer&) {}, true},
      {"behind the camera", [](Camera&, MeshRenderer& r) { r.transform().setPosition({0, 0, -5}); }, false},
      {"partly inside the edge", [](Camera&, MeshRenderer& r) { r.transform().setPosition({5.7f, 0, 5}); }, true},
      {"far off to the side", [](Camera&, MeshRenderer& r) { r.transform().setPosition({50, 0, 5}); }, false},
      {"beyond the far plane", [](Camera& c, MeshRenderer&) { c.farClipPlane = 3; }, false},
      {"renderer disabled", [](Camera&, MeshRenderer& r) { r.setEnabled(false); }, false},
      {"object inactive", [](Camera&, MeshRenderer& r) { r.gameObject().setActive(false); }, false},
      {"camera disabled", [](Camera& c, MeshRenderer&) { c.setEnabled(false); }, false},
      {"no mesh", [](Camera&, MeshRenderer& r) { r.getComponent<MeshFilter>()->mesh.reset(); }, false},
      {"layer outside the mask", [](Camera& c, MeshRenderer& r) {
         r.gameObject().setLayer(invisibleLayer());
         // Clears only this layer's bit, so the camera still sees all its other layers; for layer
         // 14 the bit is 1 << 14 = 16384.
         c.cullingMask.value &= ~(1u << invisibleLayer());
       }, false},
      {"layer inside the mask", [](Camera& c, MeshRenderer& r) {
         r.gameObject().setLayer(invisibleLayer());
         c.cullingMask = LayerMask::getMask({"Invisible"});
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera& cam = makeCamera("Cam");
    MeshRenderer& cube = makeCube("Cube", {0, 0, 5});
    c.arrange(cam, cube);
    EXPECT_EQ(cube.isVisible(), c.visible);
    frames(1);
    const auto* view = backend().view("Cam");
    // A disabled camera may have no view at all, so a null view counts as nothing drawn.
    EXPECT_EQ(view && !view->objects.empty(), c.visible);
    // Every case reuses the names Cam and Cube, so the old pair goes and a frame runs before the
    // next is made.
    destroy(cam.gameObject());
    destroy(cube.gameObject());
    frames(1);
  }
}

TEST_F(Visibility, TheInvisibleLayerIsDrawnByNoCameraThatExcludesIt) {
  const int invisible = invisibleLayer();
  Camera& main = makeCamera("Main");
  Camera& ui = makeCamera("UI");
  main.cullingMask.value &= ~(1u << invisible);
  // This camera accepts only the UI layer, which neither cube is on, so its view stays empty
  // throughout.
  ui.cullingMask = LayerMask::getMask({"UI"});
  MeshRenderer& door = makeCube("Door", {0, 0, 5});
  makeCube("Wall", {1, 0, 6});
  frames(1);
  EXPECT_THAT(backend().view("Main")->objects, UnorderedElementsAre("Door", "Wall"));
  door.gameObject().setLayer(invisible);
  frames(1);
  EXPECT_THAT(backend().view("Main")->objects, ElementsAre("Wall"));
  EXPECT_TRUE(backend().view("UI")->objects.empty());
  // isVisible() considers every camera, and neither mask admits the door's layer now.
  EXPECT_FALSE(door.isVisible());
  // Two cameras drew in each of the two frames, so the counter goes up per frame and not per view.
  EXPECT_EQ(backend().frames(), 2);
}

TEST_F(Visibility, BoundsFollowTheTransformAndTheMesh) {
  MeshRenderer& cube = makeCube("Cube", {1, 2, 3});
  EXPECT_EQ(cube.bounds().center, glm::vec3(1, 2, 3));
  EXPECT_NEAR(cube.bounds().extents.x, 0.5f, 1e-6f);
  // Scaling makes the half sizes 1, 0.5 and 0.5. Turned by 45 degrees, the x extent is (1 + 0.5) *
  // 0.707, about 1.06.
  cube.transform().setLocalScale({2, 1, 1});
  cube.transform().setEulerAngles({0, 45, 0});
  EXPECT_NEAR(cube.bounds().extents.x, 1.5f * std::sqrt(0.5f), 1e-5f);  // rotated box still encloses the corners
  // The plane is flat and the turn is about y, so its height stays 0 despite the scale and
  // rotation.
  cube.getComponent<MeshFilter>()->mesh = Mesh::primitive(PrimitiveType::Plane);
  EXPECT_NEAR(cube.bounds().extents.y, 0.0f, 1e-5f);
}

TEST_F(Visibility, PrimitivesHaveTheirUsualSizes) {
  struct Size {
    PrimitiveType type;
    glm::vec3 size;
  };
  const Size sizes[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Plane, {10, 0, 10}},
                        {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Cylinder, {1, 2, 1}},
                        {PrimitiveType::Capsule, {1, 2, 1}},  {PrimitiveType::Sphere, {1, 1, 1}}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(static_cast<int>(s.type));
    auto mesh = Mesh::primitive(s.type);
    // Repeated calls return the same mesh object, so changing it would change it for every user.
    EXPECT_EQ(mesh, Mesh::primitive(s.type));  // shared
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(mesh->bounds().size()[a], s.size[a], 1e-3f);
    EXPECT_EQ(mesh->indices.size() % 3, 0u);
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    // Clockwise winding seen from outside: each face's cross product points away from the centre.
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const glm::vec3 a = mesh->vertices[mesh->indices[i]], b = mesh->vertices[mesh->indices[i + 1]],
                      c = mesh->vertices[mesh->indices[i + 2]];
      const glm::vec3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-8f) continue;  // degenerate at poles
      const glm::vec3 mid = (a + b + c) / 3.0f;
      // The solids are centred on the origin, so a triangle's middle already points outward. In a
      // flat shape that vector lies in the surface and the dot product would be 0, so the quad
      // uses its facing side, -Z, and the plane +Y.
      const glm::vec3 along = s.type == PrimitiveType::Quad ? glm::vec3(0, 0, -1)
                              : s.type == PrimitiveType::Plane ? glm::vec3(0, 1, 0) : mid;
      ASSERT_GT(glm::dot(n, along), 0.0f) << "triangle " << i / 3;
    }
  }
}

TEST_F(Visibility, LightsReportOnAndRenderSettingsApplyFromTheScene) {
  GameObject& o = GameObject::create("Lamp");
  Light& light = o.addComponent<Light>();
  light.lightType = LightType::Spot;
  light.range = 10;
  light.spotAngle = 60;
  EXPECT_TRUE(light.isOn());
  EXPECT_GT(light.attenuationAt({0, 0, 5}), 0.0f);
  // This point is about 5.1 away, within range, but about 79 degrees off the light's +Z axis, so
  // the cone alone rejects it. The next is on the axis but past the range of 10.
  EXPECT_EQ(light.attenuationAt({0, 5, 1}), 0.0f);  // outside the cone
  EXPECT_EQ(light.attenuationAt({0, 0, 11}), 0.0f);  // out of range
  light.intensity = 0;
  EXPECT_FALSE(light.isOn());
  // Restoring the intensity leaves the disabled component as the only reason for the light to be
  // off.
  light.intensity = 2;
  light.setEnabled(false);
  EXPECT_FALSE(light.isOn());
  EXPECT_TRUE(render().lights().empty());

  writeContent("Scenes/Foggy.scene", R"({"objects": [{"name": "Settings", "components": [{"type": "RenderSettings",
    "settings": {"fog": true, "fogMode": "Linear", "fogStartDistance": 10, "fogEndDistance": 20,
                 "ambientLight": [0.1, 0.2, 0.3, 1]}}]}]})");
  // The loaded scene's settings are in force at once, with no frame in between.
  engine->scenes().loadSceneImmediately("Foggy");
  EXPECT_TRUE(renderSettings().fog);
  EXPECT_FLOAT_EQ(renderSettings().ambientLight.g, 0.2f);
  // Linear fog from 10 to 20 gives (20 - 15) / (20 - 10) = 0.5 at 15; nearer than the start the
  // result is held at 1.
  EXPECT_FLOAT_EQ(renderSettings().fogVisibility(15), 0.5f);
  EXPECT_FLOAT_EQ(renderSettings().fogVisibility(5), 1.0f);
}

}  // namespace
}  // namespace ink::test
