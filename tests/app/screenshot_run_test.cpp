// A screenshot run ends by itself with a picture of the game: after the loading, past the black a screen fades in
// from, whether or not --frames names a frame.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/support/env_guard.hpp"
#include "tests/support/temp_dir.hpp"

namespace inktide {
namespace {

class ScreenshotRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) env.set(name, std::nullopt);
    env.set("XDG_CONFIG_HOME", (dir / "config").string());
    env.set("XDG_STATE_HOME", (dir / "state").string());
  }
  void TearDown() override { GameManager::ResetInstanceForTests(); }
  Options screenshot(const std::string& scene, int frames = -1) const {
    Options o;
    o.scene = scene;
    o.frames = frames;
    o.width = 160;
    o.height = 90;
    o.logLevel = "none";
    o.screenshot = (dir / "shot.png").string();
    return o;
  }
  // The brightest channel of any pixel of the written picture, 0..255; -1 without a picture.
  int brightest() const {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load((dir / "shot.png").c_str(), &w, &h, &n, 3);
    if (!data) return -1;
    const int top = *std::max_element(data, data + w * h * 3);
    stbi_image_free(data);
    return top;
  }

  ink::test::TempDir dir;
  ink::test::EnvGuard env;
};

TEST_F(ScreenshotRun, EndsByItselfWithTheFirstPictureThatShowsTheGame) {
  struct Case {
    const char* scene;
    int frames;
  };
  for (const Case& c : {Case{"", -1}, Case{"", 3}, Case{"ChapterOne", -1}}) {
    SCOPED_TRACE(std::string(c.scene) + " frames " + std::to_string(c.frames));
    std::filesystem::remove(dir / "shot.png");
    EXPECT_EQ(run(screenshot(c.scene, c.frames)), 0);
    EXPECT_GE(brightest(), 100) << "the splash's logos, the room: not the black they fade in from";
    GameManager::ResetInstanceForTests();
  }
}

TEST_F(ScreenshotRun, AHeadlessScreenshotIsRefusedAtOnce) {
  Options o = screenshot("");
  o.headless = true;
  EXPECT_EQ(run(o), 2);
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

}  // namespace
}  // namespace inktide
