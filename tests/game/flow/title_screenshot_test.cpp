#include <cstdlib>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "tests/game/support/game_window_fixture.hpp"

namespace {

// The title screen drawn by the game's renderer into a small hidden window.
class TitleScreenshot : public GameWindowTest {
 protected:
  // Neighbouring pixels differing by more than `step` inside a box of pixels (from the top left): text and detail.
  static int edgesIn(const std::vector<float>& px, int x0, int y0, int x1, int y1, float step = 0.2f) {
    int edges = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = std::max(x0, 1); x < x1; ++x)
        if (std::abs(px[size_t(y * kWidth + x)] - px[size_t(y * kWidth + x - 1)]) > step) ++edges;
    return edges;
  }
};

TEST_F(TitleScreenshot, TheTitleScreenDrawsItsRoomsNameMenuAndVersion) {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGameNoSplash"));
  frames(45);  // past the half-second entrance
  const std::vector<float> px = shoot("title");
  ASSERT_EQ(px.size(), size_t(kWidth * kHeight)) << "no screenshot was written";
  float mean = 0.0f;
  for (float p : px) mean += p;
  mean /= float(px.size());
  EXPECT_GT(mean, 0.03f) << "the black-out has faded and the room shows";
  EXPECT_LT(mean, 0.6f) << "a dark screen, not a blank white one";
  // Laid out on 1280x720 units at a quarter scale: name top left, menu bottom left, version bottom right.
  EXPECT_GT(edgesIn(px, 20, 15, 160, 50), 20) << "the game's name";
  EXPECT_GT(edgesIn(px, 20, 100, 120, 155), 40) << "the three menu items";
  EXPECT_GT(edgesIn(px, 280, 160, 316, 178, 0.1f), 4) << "the version";
  EXPECT_EQ(edgesIn(px, 200, 150, 260, 160), 0) << "nothing drawn on the dark floor";
}

}  // namespace
