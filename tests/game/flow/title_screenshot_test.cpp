#include <cstdlib>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_video.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace {

constexpr int kWidth = 320, kHeight = 180;

// The title screen drawn by the game's renderer into a small hidden window.
class TitleScreenshot : public GameTest {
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
  std::vector<float> shoot() {
    const auto file = dir.path() / "title.png";
    engine->service<ink::Platform>().requestScreenshot(file);
    frames(1);
    if (const char* keep = std::getenv("INKTIDE_KEEP_SHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    std::vector<float> out;
    if (!data) return out;
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    for (int i = 0; i < w * h; ++i) out.push_back((data[i * 3] + data[i * 3 + 1] + data[i * 3 + 2]) / (3.0f * 255.0f));
    stbi_image_free(data);
    return out;
  }
  // Neighbouring pixels differing by more than `step` inside a box of pixels (from the top left): text and detail.
  static int edgesIn(const std::vector<float>& px, int x0, int y0, int x1, int y1, float step = 0.2f) {
    int edges = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = std::max(x0, 1); x < x1; ++x)
        if (std::abs(px[size_t(y * kWidth + x)] - px[size_t(y * kWidth + x - 1)]) > step) ++edges;
    return edges;
  }

  std::shared_ptr<ink::VideoSubsystem> video;
};

TEST_F(TitleScreenshot, TheTitleScreenDrawsItsRoomsNameMenuAndVersion) {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGameNoSplash"));
  frames(45);  // past the half-second entrance
  const std::vector<float> px = shoot();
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
