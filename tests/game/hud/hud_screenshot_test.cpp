#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_video.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace {

constexpr int kWidth = 320, kHeight = 180;

// The heads-up elements drawn by the game's renderer over the title screen, into a small hidden window.
class HudScreenshot : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string why;
    video = ink::VideoSubsystem::acquire(why);
    if (!video) GTEST_SKIP() << "no video driver can be initialised (" << why << ")";
    ink::WindowSettings w;
    w.width = kWidth;
    w.height = kHeight;
    w.hidden = true;
    w.vsync = false;
    std::string error;
    ASSERT_TRUE(engine->service<ink::Platform>().openWindow(w, error)) << error;
  }
  // Brightness (0..1) of every pixel, top row first; empty when no image was written.
  std::vector<float> shoot(const std::string& name) {
    const auto file = dir.path() / (name + ".png");
    engine->service<ink::Platform>().requestScreenshot(file);
    frames(1);
    if (const char* keep = std::getenv("INKTIDE_KEEP_SHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    std::vector<float> out;
    if (!data) return out;
    for (int i = 0; i < w * h; ++i) out.push_back((data[i * 3] + data[i * 3 + 1] + data[i * 3 + 2]) / (3.0f * 255.0f));
    stbi_image_free(data);
    return out;
  }
  // Pixels inside a box (from the top left) whose brightness differs by more than `step` between two shots.
  static int changedIn(const std::vector<float>& a, const std::vector<float>& b, int x0, int y0, int x1, int y1,
                       float step = 0.15f) {
    int changed = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (std::abs(a[size_t(y * kWidth + x)] - b[size_t(y * kWidth + x)]) > step) ++changed;
    return changed;
  }

  std::shared_ptr<ink::VideoSubsystem> video;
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
