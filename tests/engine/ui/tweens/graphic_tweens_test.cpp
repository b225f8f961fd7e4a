// Graphic colour and alpha tweens and canvas group fades, stopped by their component.
#include <gtest/gtest.h>

#include "engine/tween/tween_module.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/tweens/graphic_tweens.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ink::test {
namespace {

// Runs tweens on one image under the canvas root by stepping frames of 1/60 s. SetUp needs the
// base fixture first, because the tween module goes into the engine and the image under the root
// made there. The tests read values midway, at the end, and count what a kill stops.
class GraphicTweenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    installTweenModule(*engine);
    image = &add<ui::Image>("Border", *root);
  }
  ui::Image* image = nullptr;
};

TEST_F(GraphicTweenTest, ColourAndAlphaTweensMeetHalfWay) {
  image->setColor({0.0f, 0.0f, 0.0f, 0.0f});
  tween::color(*image, {1.0f, 0.5f, 0.0f, 1.0f}, 1.0f).setEase(Ease::Linear);
  frames(30, 1.0 / 60.0);
  EXPECT_NEAR(image->color().r, 0.5f, 0.02f);
  EXPECT_NEAR(image->color().a, 0.5f, 0.02f);
  // With the first 30 this makes 61 frames, one more than a 1 s tween needs, so rounding cannot
  // leave it unfinished.
  frames(31, 1.0 / 60.0);

  tween::fade(*image, 0.0f, 1.0f).setEase(Ease::Linear);
  frames(30, 1.0 / 60.0);
  image->setColor({0.0f, 1.0f, 0.0f, image->color().a});
  frames(31, 1.0 / 60.0);
  EXPECT_EQ(image->color(), glm::vec4(0.0f, 1.0f, 0.0f, 0.0f)) << "the fade leaves the colour alone";
}

TEST_F(GraphicTweenTest, AGroupFadeAndAGraphicTweenStopByTheirComponent) {
  // The group sits on the image's own object, so the counts 2 and 1 show that a kill goes by
  // component, not by object.
  ui::CanvasGroup& group = image->gameObject().addComponent<ui::CanvasGroup>();
  tween::fade(group, 0.0f, 1.0f);
  tween::fade(*image, 0.0f, 1.0f);
  tween::color(*image, {1, 0, 0, 1}, 1.0f);
  frames(6, 1.0 / 60.0);
  EXPECT_EQ(tween::killTarget(*image), 2);
  EXPECT_EQ(tween::killTarget(group), 1);
}

}  // namespace
}  // namespace ink::test
