// The test level drawn by the game's renderer from the player's start: a lit, dressed room, not grey boxes. The
// picture is the one docs/room.png shows, at a twentieth of its pixels; the numbers below hold its character.
#include <algorithm>

#include <stb_image.h>

#include "engine/scene/scene_manager.hpp"
#include "tests/game/support/game_window_fixture.hpp"

namespace {

struct Rgb {
  float r = 0, g = 0, b = 0;
  float brightness() const { return (r + g + b) / 3; }
};

class RoomLook : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(engine->scenes().loadScene("LevelgenTest"));
    frames(60);
    shoot("room");
    const auto file = dir.path() / "room.png";
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < w * h; ++i) pixels.push_back({data[i * 3] / 255.0f, data[i * 3 + 1] / 255.0f, data[i * 3 + 2] / 255.0f});
    stbi_image_free(data);
  }
  // The mean colour of a box of pixels, [x0, x1) by [y0, y1) from the top left.
  Rgb mean(int x0, int y0, int x1, int y1) const {
    Rgb m;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb& p = pixels[size_t(y * kWidth + x)];
        m.r += p.r;
        m.g += p.g;
        m.b += p.b;
      }
    const float n = float((x1 - x0) * (y1 - y0));
    return {m.r / n, m.g / n, m.b / n};
  }
  // Neighbouring pixels whose brightness differs by more than `step`: texture and detail.
  int edges(int x0, int y0, int x1, int y1, float step) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0 + 1; x < x1; ++x)
        if (std::abs(pixels[size_t(y * kWidth + x)].brightness() - pixels[size_t(y * kWidth + x - 1)].brightness()) > step)
          ++count;
    return count;
  }
  std::vector<Rgb> pixels;
};

TEST_F(RoomLook, AWarmDimRoomWithALampsPoolOfLightAndFogAtTheFarEnd) {
  const Rgb all = mean(0, 0, kWidth, kHeight);
  EXPECT_GT(all.brightness(), 0.06f) << "lit";
  EXPECT_LT(all.brightness(), 0.3f) << "dim, as a horror game is lit";
  EXPECT_GT(all.r, all.b * 1.8f) << "warm lamps and sepia fog, not grey";
  // The lamp hangs three metres ahead: its pool lies on the floor in the lower middle of the picture.
  const Rgb pool = mean(120, 150, 200, 178), farEnd = mean(140, 85, 180, 108);
  const Rgb left = mean(0, 150, 40, 178), right = mean(280, 150, 320, 178);
  EXPECT_GT(pool.brightness(), farEnd.brightness() * 1.6f) << "the pool of light against the fogged far end";
  EXPECT_GT(pool.brightness(), std::max(left.brightness(), right.brightness()) * 1.8f) << "dark gaps beside the pool";
}

TEST_F(RoomLook, TexturedWallsAndFloorAPosterAndDarkInk) {
  EXPECT_GT(edges(210, 40, 300, 100, 0.03f), 100) << "patterned wallpaper on the right wall";
  EXPECT_GT(edges(120, 150, 200, 178, 0.02f), 80) << "planks on the floor";
  const Rgb poster = mean(14, 68, 36, 100), wall = mean(60, 60, 90, 90);
  EXPECT_GT(poster.r, wall.r * 1.5f) << "the poster's warm print against the wallpaper";
  const Rgb ink = mean(200, 136, 226, 144), floor = mean(170, 155, 195, 165);
  EXPECT_LT(ink.brightness(), floor.brightness() * 0.6f) << "the ink pool is darker than the planks";
}

}  // namespace
