// The window opens with a 3.3 core context, at its size, and clears, reads back and presents its back buffer.
#include <cstdio>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl_input_source.hpp"
#include "window_fixture.hpp"
#include <SDL.h>

namespace ink::test {
namespace {

TEST(SdlWindow, OpensWithAtLeastAnOpenGl33CoreContext) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  int major = 0, minor = 0;
  // GL version strings begin with "major.minor" and may go on with driver text, which sscanf
  // leaves unread.
  ASSERT_EQ(std::sscanf(window->glVersion().c_str(), "%d.%d", &major, &minor), 2) << window->glVersion();
  // Packs the version into one number, so 3.3 gives 33 and 4.1 gives 41, and a higher major
  // version passes whatever its minor.
  EXPECT_GE(major * 10 + minor, 33) << window->glVersion();
  GLint profile = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
  GLint vertexArray = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  EXPECT_NE(vertexArray, 0) << "core profile draws nothing without a vertex array bound";
  EXPECT_EQ(window->drawableSize(), glm::ivec2(kWidth, kHeight));
  EXPECT_EQ(window->fullScreenMode(), FullScreenMode::Windowed);
  EXPECT_FALSE(window->videoDriver().empty());
}

TEST(SdlWindow, ReadsTheBackBufferTopRowFirst) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  window->clear({1, 0, 0, 1});
  // GL counts rows from the bottom: the scissor paints the picture's upper half.
  glEnable(GL_SCISSOR_TEST);
  // The height is what remains above the middle row, so the two halves also meet without a gap if
  // kHeight is odd.
  glScissor(0, kHeight / 2, kWidth, kHeight - kHeight / 2);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The scissor limits every later clear as well, so it must not stay on.
  glDisable(GL_SCISSOR_TEST);
  const Image image = window->readBackBuffer();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  // The first row of the image must be the green upper half; rows left in GL's order would put red
  // here.
  EXPECT_EQ(image.pixel(0, 0), glm::u8vec4(0, 255, 0, 255));
  EXPECT_EQ(image.pixel(kWidth - 1, kHeight - 1), glm::u8vec4(255, 0, 0, 255));
  window->present();
}

TEST(SdlWindow, WindowedResizeTakesTheNewSize) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  window->setMode(FullScreenMode::Windowed, 200, 100);
  EXPECT_EQ(window->size(), glm::ivec2(200, 100));
  // Compared with the drawable size and not with 200, since a high-DPI screen can have more pixels
  // than window units.
  EXPECT_EQ(window->readBackBuffer().width, window->drawableSize().x);
}

TEST(SdlWindow, FullScreenSwitchClearsAndReadsTheWholeNewBackBuffer) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  window->setMode(FullScreenMode::FullScreenWindow, kWidth, kHeight);
  for (int frame = 0; frame < 2; ++frame) {  // the server may only answer the switch on the next frame
    window->clear({0, 0, 1, 1});
    const Image image = window->readBackBuffer();
    ASSERT_EQ(image.width, window->drawableSize().x);
    // The top-right and bottom-left corners lie furthest out, so a clear or read that kept the old
    // window size would miss them on a larger screen.
    EXPECT_EQ(image.pixel(image.width - 1, 0), glm::u8vec4(0, 0, 255, 255)) << "frame " << frame;
    EXPECT_EQ(image.pixel(0, image.height - 1), glm::u8vec4(0, 0, 255, 255)) << "frame " << frame;
    window->present();
  }
}

TEST(SdlWindow, ALockedCursorIsHiddenAndReportsRelativeMotion) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlInputSource input(window);
  // Visible is passed as true, yet a locked cursor must be hidden all the same.
  input.applyCursor(CursorLockMode::Locked, true);
  // Whether the driver supports relative motion shows only after trying to lock, so the skip comes
  // after the call.
  if (!SDL_GetRelativeMouseMode()) GTEST_SKIP() << "the " << window->videoDriver() << " driver has no relative mouse";
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  // Unlocking has to bring the cursor back, because the lock hid it and not the caller; the last
  // call below hides it without a lock.
  input.applyCursor(CursorLockMode::None, true);
  EXPECT_FALSE(SDL_GetRelativeMouseMode());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  input.applyCursor(CursorLockMode::None, false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

}  // namespace
}  // namespace ink::test
