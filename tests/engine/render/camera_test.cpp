/*
 * Checks camera projection, aspect, main-camera choice, draw order, HDR and depth of field on the
 * null render backend. Tests make cameras through the fixture and either question them directly or
 * run a frame and read what render() and backend() recorded. Camera properties answer at once, but
 * lastViews(), the backend's views and the averaged focus distance describe the last frame, so a
 * change needs another frame before they are read.
 */
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/display/null_display_backend.hpp"
#include "engine/render/post_processing.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace ink::test {
namespace {

using CameraModel = RenderTest;

TEST_F(CameraModel, PointsInFrontProjectInsideAndTheLeftHandedAxesHold) {
  Camera& cam = makeCamera("Cam");
  // Viewport x and y run from 0 to 1 across the view, so the middle is 0.5, while z is the
  // distance ahead in world units: 5 here.
  const glm::vec3 centre = cam.worldToViewportPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.z, 5.0f, 1e-5f);
  const glm::vec3 right = cam.worldToViewportPoint({1, 1, 5});
  EXPECT_GT(right.x, 0.5f);  // +X is to the right, +Y up
  EXPECT_GT(right.y, 0.5f);
  EXPECT_TRUE(cam.frustum().contains({0, 0, 5}));
  EXPECT_FALSE(cam.frustum().contains({0, 0, -5}));
  EXPECT_FALSE(cam.frustum().contains({0, 0, 0.1f}));   // nearer than the near plane
  EXPECT_FALSE(cam.frustum().contains({0, 0, 2000}));  // beyond the far plane

  // The point that was straight ahead at (0, 0, 5) now lies off to the side, so it leaves the
  // frustum.
  cam.transform().setEulerAngles({0, 90, 0});  // now looking along +X
  EXPECT_NEAR(cam.worldToViewportPoint({5, 0, 0}).x, 0.5f, 1e-5f);
  EXPECT_TRUE(cam.frustum().contains({5, 0, 0}));
  EXPECT_FALSE(cam.frustum().contains({0, 0, 5}));
}

TEST_F(CameraModel, AspectFollowsTheScreenAndViewportAndTheFieldOfViewIsVertical) {
  backend().setScreenSize({800, 400});
  Camera& cam = makeCamera("Cam");
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  // Half the width of an 800 by 400 screen is 400 by 400, so the aspect drops from 2 to 1.
  cam.rect = {0, 0, 0.5f, 1};
  EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
  cam.fieldOfView = 90.0f;  // at distance 5 the top edge is 5 up
  // Half of 90 degrees has a tangent of 1, so the half height at distance 5 is 5 and y = 5 lands
  // on viewport 1.
  EXPECT_NEAR(cam.worldToViewportPoint({0, 5, 5}).y, 1.0f, 1e-4f);
}

TEST_F(CameraModel, TheDisplayServiceDecidesWindowSizeAndHdrWhenPresent) {
  Camera& cam = makeCamera("Cam");
  // A square screen would give an aspect of 1, so the 2 expected below can come only from the
  // display's 1600 by 800.
  backend().setScreenSize({100, 100});
  auto& display = engine->service<Display>();
  display.setBackend(std::make_shared<NullDisplayBackend>(std::vector<Resolution>{}, Resolution{}, false));
  display.setResolution(1600, 800, false);
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  EXPECT_FALSE(render().supportsRenderTextureFormat(RenderTextureFormat::DefaultHDR));
  EXPECT_TRUE(render().supportsRenderTextureFormat(RenderTextureFormat::ARGB32));
}

TEST_F(CameraModel, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera& other = makeCamera("Other");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& a = makeCamera("A");
  a.gameObject().setTag("MainCamera");
  Camera& b = makeCamera("B");
  b.gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &a);
  a.setEnabled(false);
  EXPECT_EQ(Camera::main(), &b);
  // An inactive object takes its camera out of the choice just as disabling the component does.
  b.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  other.depth = -1;
  a.setEnabled(true);
  EXPECT_EQ(Camera::allCameras().front(), &other);
}

TEST_F(CameraModel, CamerasDrawInDepthOrderAndHdrNeedsBothTheCameraAndTheFormat) {
  // Front is made first but has the higher depth, so finding Back at index 0 shows that depth
  // decides and not creation order.
  Camera& front = makeCamera("Front");
  front.depth = 5;
  Camera& back = makeCamera("Back");
  back.depth = -1;
  back.allowHDR = false;
  frames(1);
  ASSERT_EQ(render().lastViews().size(), 2u);
  EXPECT_EQ(render().lastViews()[0].camera, &back);
  EXPECT_FALSE(render().lastViews()[0].hdr);
  EXPECT_TRUE(render().lastViews()[1].hdr);
  EXPECT_TRUE(render().supportsRenderTextureFormat(RenderTextureFormat::DefaultHDR));
  // Front still allows HDR, so its view loses HDR only because the backend no longer offers the
  // format.
  backend().setHdrSupported(false);
  frames(1);
  EXPECT_FALSE(render().supportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
  EXPECT_TRUE(render().supportsRenderTextureFormat(RenderTextureFormat::ARGB32));
  EXPECT_FALSE(render().lastViews()[1].hdr);
}

TEST_F(CameraModel, DepthOfFieldFollowsTheStackFlagAndFocusModes) {
  Camera& cam = makeCamera("Cam");
  EXPECT_FALSE(hasDepthOfFieldEnabled(cam));
  auto& stack = cam.gameObject().addComponent<PostProcessStack>();
  stack.profile.depthOfField.enabled = true;
  EXPECT_TRUE(hasDepthOfFieldEnabled(cam));
  stack.profile.depthOfField.focusDistance = 0.0f;
  EXPECT_TRUE(stack.everythingBlurred());
  // The profile keeps its values; a disabled stack simply stops counting, both for the camera and
  // for everythingBlurred().
  stack.setEnabled(false);
  EXPECT_FALSE(hasDepthOfFieldEnabled(cam));
  EXPECT_FALSE(stack.everythingBlurred());
  stack.setEnabled(true);

  // Point average: the mean distance of what the centre region hits, the far plane when nothing is hit.
  stack.profile.depthOfField.focusMode = FocusMode::PointAverage;
  int probes = 0;
  // Rays leaning right hit at 6 and the others at 3. The small threshold keeps the middle column,
  // whose x is near zero, with the left one.
  render().depthProbe = [&](const glm::vec3&, const glm::vec3& dir, float) -> std::optional<float> {
    ++probes;
    return dir.x > 0.001f ? std::optional<float>(6.0f) : std::optional<float>(3.0f);
  };
  frames(1);
  EXPECT_EQ(probes, 9);
  // Three of the nine rays hit at 6 and six at 3, so the mean is 36 / 9 = 4, and the focusDistance
  // of 0 set earlier no longer matters.
  EXPECT_NEAR(stack.focusDistance(), (3 * 6.0f + 6 * 3.0f) / 9.0f, 1e-4f);
  EXPECT_FALSE(stack.everythingBlurred());
  render().depthProbe = [](const glm::vec3&, const glm::vec3&, float) { return std::optional<float>(); };
  frames(1);
  EXPECT_FLOAT_EQ(stack.focusDistance(), cam.farClipPlane);
  EXPECT_TRUE(backend().view("Cam")->depthOfField);
}

}  // namespace
}  // namespace ink::test
