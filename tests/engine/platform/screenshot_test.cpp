// The platform in an engine's frame: the clear colour, screenshots of a chosen frame or of the last one before
// quitting, the window's close button, and the window handed to the Input and Display services.
#include <fstream>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/display/display.hpp"
#include "engine/display/display_module.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/platform_module.hpp"
#include "engine/platform/sdl_input_source.hpp"
#include "engine/platform/sdl_video.hpp"
#include "tests/support/engine_fixture.hpp"
#include "window_fixture.hpp"

namespace ink::test {
namespace {

// Pixels are stored row by row, four bytes each. A default-constructed Png, with size 0 and no
// pixels, stands for a file that could not be read.
struct Png {
  int width = 0, height = 0;
  std::vector<glm::u8vec4> pixels;
};

// Asks stb_image for four channels whatever the file holds, so one pixel maps onto one u8vec4. The
// pixels are copied before the decoder's buffer is freed. A missing file leaves the size at 0,
// which then fails the size check in expectFilled().
Png readPng(const std::filesystem::path& file) {
  Png png;
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4);
  if (!data) return png;
  png.pixels.assign(reinterpret_cast<glm::u8vec4*>(data), reinterpret_cast<glm::u8vec4*>(data) + png.width * png.height);
  stbi_image_free(data);
  return png;
}

// Maps 0..1 to 0..255 by rounding, so 0.2 becomes 51; inputs outside that range do not fit a byte.
glm::u8vec4 bytes(glm::vec4 c) { return glm::u8vec4(glm::round(c * 255.0f)); }

class PlatformTest : public EngineTest {
 protected:
  // The engine has to exist before modules are installed, and the platform module before
  // platform() can find its service. Video is tried before the modules, so a machine without a
  // driver skips the test instead of failing to open a window.
  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    video = VideoSubsystem::acquire(why);
    if (!video) GTEST_SKIP() << "no video driver can be initialised (" << why << ")";
    installInputModule(*engine);
    installDisplayModule(*engine);
    installPlatformModule(*engine);
    std::string error;
    ASSERT_TRUE(platform().openWindow(smallWindow(), error)) << error;
  }
  Platform& platform() { return engine->service<Platform>(); }
  std::shared_ptr<VideoSubsystem> video;  // held, so the window does not start video a second time
  // Every pixel of the PNG is `colour`, within a step of rounding.
  void expectFilled(const std::filesystem::path& file, glm::vec4 colour) {
    const Png png = readPng(file);
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);
    // Widened to signed ints so that a pixel darker than wanted gives a negative difference
    // instead of wrapping round as a byte.
    const glm::ivec4 want(bytes(colour));
    int off = 0;
    for (const glm::u8vec4& p : png.pixels)
      if (glm::any(glm::greaterThan(glm::abs(glm::ivec4(p) - want), glm::ivec4(1)))) ++off;
    EXPECT_EQ(off, 0) << "pixels not of the clear colour";
  }
};

TEST_F(PlatformTest, ScreenshotOfTheThirdFrameHoldsTheCameraClearColour) {
  const glm::vec4 background{0.2f, 0.4f, 0.6f, 1.0f};
  platform().setClearColourSource([&] { return std::optional(background); });
  frames(2);
  const auto file = dir.path() / "shots" / "third.png";
  // Requested between frames, so it is the next frame, the third, that gets written.
  platform().requestScreenshot(file);
  frames(1);
  EXPECT_EQ(platform().screenshotsWritten(), 1);
  expectFilled(file, background);
}

TEST_F(PlatformTest, WithoutACameraColourFramesClearToInkBlue) {
  platform().setClearColourSource([] { return std::optional<glm::vec4>(); });
  const auto file = dir.path() / "ink.png";
  platform().requestScreenshot(file);
  frames(1);
  expectFilled(file, kInkBlue);
}

TEST_F(PlatformTest, ScreenshotOnQuitTakesTheFrameTheGameQuitIn) {
  int frame = 0;
  engine->addHook(Phase::Update, [&] {
    if (++frame == 3) engine->quit();
  });
  platform().setClearColourSource([&] { return std::optional(glm::vec4(0.1f * frame, 0.5f, 0.5f, 1.0f)); });
  const auto file = dir.path() / "last.png";
  platform().screenshotOnQuit(file);
  // Ten frames are asked for, but the quit in the third ends them, so the counter stays at 3. The
  // clear colour's red follows the counter, and 0.3 in the file proves it holds that third frame.
  frames(10);
  EXPECT_EQ(frame, 3);
  EXPECT_EQ(platform().screenshotsWritten(), 1);
  expectFilled(file, {0.3f, 0.5f, 0.5f, 1.0f});
}

TEST_F(PlatformTest, AScreenshotThatCannotBeWrittenIsReported) {
  // A plain file stands where the path needs a folder, so neither the folder nor the picture can
  // be created.
  std::ofstream(dir.path() / "file") << "not a folder";
  platform().requestScreenshot(dir.path() / "file" / "shot.png");
  frames(1);
  EXPECT_EQ(platform().screenshotsWritten(), 0);
  EXPECT_NE(platform().screenshotError().find("shot.png"), std::string::npos);
}

TEST_F(PlatformTest, ClosingTheWindowQuitsTheEngine) {
  frames(1);
  EXPECT_FALSE(engine->quitRequested());
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  // The event only sits in SDL's queue until a frame handles it.
  frames(1);
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(PlatformTest, TheWindowFeedsInputAndDisplay) {
  EXPECT_EQ(engine->service<Input>().source(), platform().input());
  const Display& display = engine->service<Display>();
  EXPECT_EQ(display.width(), kWidth);
  EXPECT_EQ(display.height(), kHeight);
  // The screen size reaches the device state when a frame samples the input, hence the frame
  // before the check.
  frames(1);
  EXPECT_EQ(engine->service<Input>().device().screenSize, glm::vec2(kWidth, kHeight));
}

}  // namespace
}  // namespace ink::test
