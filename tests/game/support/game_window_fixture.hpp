#pragma once
// The shipped game drawn by its renderer into a small hidden window (SDL's offscreen driver when no display is set),
// and screenshots of it read back as brightness. Tests that use it link PkgConfig::STB; INKTIDE_KEEP_SHOTS names a
// folder to keep copies of the pictures in.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_video.hpp"
#include "tests/game/support/game_fixture.hpp"

class GameWindowTest : public GameTest {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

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

  // Colour (0..1) of every pixel of the next frame, top row first; empty when no image was written.
  std::vector<glm::vec3> shootColours(const std::string& name) {
    const auto file = dir.path() / (name + ".png");
    engine->service<ink::Platform>().requestScreenshot(file);
    frames(1);
    if (const char* keep = std::getenv("INKTIDE_KEEP_SHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 3);
    std::vector<glm::vec3> out;
    if (!data) return out;
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    for (int i = 0; i < w * h; ++i) out.emplace_back(data[i * 3] / 255.0f, data[i * 3 + 1] / 255.0f, data[i * 3 + 2] / 255.0f);
    stbi_image_free(data);
    return out;
  }
  // Brightness (0..1) of every pixel of the next frame, top row first; empty when no image was written.
  std::vector<float> shoot(const std::string& name) {
    std::vector<float> out;
    for (const glm::vec3& c : shootColours(name)) out.push_back((c.r + c.g + c.b) / 3.0f);
    return out;
  }

  std::shared_ptr<ink::VideoSubsystem> video;
};
