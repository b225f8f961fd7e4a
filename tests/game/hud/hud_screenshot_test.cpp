#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "tests/game/support/game_window_fixture.hpp"

namespace {

// The heads-up elements drawn by the game's renderer over the title screen, into a small hidden window.
class HudScreenshot : public GameWindowTest {
 protected:
  // Pixels inside a box (from the top left) whose brightness differs by more than `step` between two shots.
  static int changedIn(const std::vector<float>& a, const std::vector<float>& b, int x0, int y0, int x1, int y1,
                       float step = 0.15f) {
    int changed = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (std::abs(a[size_t(y * kWidth + x)] - b[size_t(y * kWidth + x)]) > step) ++changed;
    return changed;
  }
};

TEST_F(HudScreenshot, TheObjectiveSitsTopLeftTheDotInTheMiddleAndTheSubtitleAtTheBottom) {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGameNoSplash"));
  frames(45);
  hub().PlayerSettings->Subtitles = true;
  const std::vector<float> before = shoot("hud_before");
  hub().ShowObjective(ObjectiveDataVO::Create("New Objective:", "RESTORE INK PRESSURE", "TIP: FOLLOW THE PIPES", 4.0f,
                                              false));
  hub().ShowCrosshair();
  hub().ShowSubtitles("The pipes are still warm.\nSomeone was here.", 3.0f, false);
  frames(40);  // past the half-second entrances and fades
  const std::vector<float> after = shoot("hud_after");
  ASSERT_EQ(before.size(), size_t(kWidth * kHeight)) << "no screenshot was written";
  ASSERT_EQ(after.size(), before.size());
  // On 1280x720 units at a quarter scale.
  EXPECT_GT(changedIn(before, after, 8, 8, 128, 45), 300) << "the objective panel";
  EXPECT_GT(changedIn(before, after, 156, 86, 164, 94, 0.1f), 2) << "the crosshair";
  EXPECT_GT(changedIn(before, after, 100, 140, 220, 170), 40) << "the subtitle";
  EXPECT_LT(changedIn(before, after, 200, 20, 300, 60), 10) << "nothing on the right-hand side";
}

}  // namespace
