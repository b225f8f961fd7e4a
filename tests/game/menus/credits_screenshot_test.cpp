// The end credits drawn by the game's renderer into a small hidden window: names on the screen 20 s in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/menus/credits_screen_controller.hpp"
#include "tests/game/support/game_window_fixture.hpp"

namespace {

class CreditsScreenshot : public GameWindowTest {
 protected:
  // Pixels bright enough to be the credits' cream lettering, inside a box (from the top left).
  static int lettering(const std::vector<float>& shot, int x0, int y0, int x1, int y1) {
    int bright = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (shot[size_t(y * kWidth + x)] > 0.55f) ++bright;
    return bright;
  }
};

TEST_F(CreditsScreenshot, TwentySecondsInTheNamesScrollUpTheMiddleOfTheScreen) {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGameNoSplash"));
  frames(45);
  hub().UIManager->Show<CreditsScreenController>(CreditsScreenController::ASSET_KEY, "VIEW",
                                                 std::make_shared<CreditsDataVO>(true));
  frames(20, 0.1);  // 2 s: the end title is coming up out of the dark
  const std::vector<float> early = shoot("credits_2s");
  frames(179, 0.1);  // 20 s: 13 s of the roll
  const std::vector<float> rolling = shoot("credits_20s");
  ASSERT_EQ(rolling.size(), size_t(kWidth * kHeight)) << "no screenshot was written";
  EXPECT_LT(lettering(early, 60, 20, 260, 160), 40) << "no names yet";
  EXPECT_GT(lettering(rolling, 60, 20, 260, 160), 150) << "the names in the middle";
  EXPECT_LT(lettering(rolling, 0, 0, 30, kHeight), 20) << "the margins stay dark";
}

}  // namespace
