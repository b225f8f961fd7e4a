// Anchored-position and scroll-position tweens, stopped by their component.
#include <gtest/gtest.h>

#include "engine/tween/tween_module.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/tweens/layout_tweens.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ink::test {
namespace {

// Moves rects and scroll content with tweens, stepping frames and comparing positions midway and
// after the end. SetUp adds the tween module to the engine that the base fixture has just made.
// Each test ends by starting tweens and killing them before any frame runs, which shows that a new
// tween counts at once.
class LayoutTweenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    installTweenModule(*engine);
  }
};

TEST_F(LayoutTweenTest, AnchoredPositionTweensMoveBothAxesOrYAlone) {
  ui::RectTransform& rect = element("credits", *root, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -100});
  tween::anchorPos(rect, {30, 100}, 1.0f).setEase(Ease::Linear);
  frames(30);
  EXPECT_NEAR(rect.anchoredPosition().x, 20.0f, 0.5f);
  // The tolerance is wider than for x because y covers 200 units in 60 frames, about 3.3 a frame,
  // against 0.33.
  EXPECT_NEAR(rect.anchoredPosition().y, 0.0f, 4.0f);
  frames(31);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, 100));

  tween::anchorPosY(rect, 300.0f, 1.0f).setEase(Ease::Linear);
  frames(30);
  // Passes the tweened y back unchanged and replaces only x; a tween that wrote both axes would
  // undo the -50.
  rect.setAnchoredPosition({-50, rect.anchoredPosition().y});
  frames(31);
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(-50, 300)) << "x moved meanwhile stays";
  tween::anchorPos(rect, {0, 0}, 1.0f);
  tween::anchorPosY(rect, 0.0f, 1.0f);
  EXPECT_EQ(tween::killTarget(rect), 2);
}

TEST_F(LayoutTweenTest, TheScrollPositionTweenScrollsTheContentFromTopToBottom) {
  ui::RectTransform& view = element("view", *root, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 200});
  auto& scroll = view.gameObject().addComponent<ui::ScrollRect>();
  // 1000 high in a view of 200 leaves 800 to scroll: position 1 is y 0, 0.5 is y 400 and 0 is y
  // 800.
  ui::RectTransform& content = element("content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
  scroll.setContent(&content);
  ASSERT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
  tween::verticalNormalizedPos(scroll, 0.0f, 2.0f).setEase(Ease::Linear);
  frames(60);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 0.01f);
  EXPECT_NEAR(content.anchoredPosition().y, 400.0f, 8.0f);
  frames(61);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 800.0f);
  tween::verticalNormalizedPos(scroll, 1.0f, 2.0f);
  EXPECT_EQ(tween::killTarget(scroll), 1);
}

}  // namespace
}  // namespace ink::test
