// The SDL display backend reports the screen's modes and changes the window's size and mode.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/platform/sdl_display_backend.hpp"
#include "window_fixture.hpp"

namespace ink::test {
namespace {

TEST(SdlDisplayBackend, ListsTheScreenModesWithTheDesktopModeAmongThem) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlDisplayBackend display(window);
  const auto modes = display.resolutions();
  ASSERT_FALSE(modes.empty());
  for (const Resolution& r : modes) {
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    // A rate of 0 is accepted because SDL uses it for an unspecified refresh rate; a size of 0 is
    // not.
    EXPECT_GE(r.refreshRate, 0);
  }
  const Resolution desktop = display.currentResolution();
  EXPECT_GT(desktop.width, 0);
  EXPECT_TRUE(std::any_of(modes.begin(), modes.end(), [&](const Resolution& r) { return r.sameSize(desktop); }))
      << describe(desktop);
  // Counts with ==, so a second entry equal to the first mode would make this 2.
  EXPECT_EQ(std::count(modes.begin(), modes.end(), modes.front()), 1);
}

TEST(SdlDisplayBackend, WindowedResolutionResizesTheWindow) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlDisplayBackend display(window);
  // The window starts at the fixture's width of 160, so the 240 read below can only come from the
  // call to setResolution().
  EXPECT_EQ(display.windowWidth(), kWidth);
  display.setResolution(240, 120, FullScreenMode::Windowed, 0);
  EXPECT_EQ(display.windowWidth(), 240);
  EXPECT_EQ(display.windowHeight(), 120);
  EXPECT_EQ(display.fullScreenMode(), FullScreenMode::Windowed);
}

TEST(SdlDisplayBackend, LeavingFullScreenComesBackToTheWindowedSize) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlDisplayBackend display(window);
  // The size differs from the 160 x 90 the window opened with. Coming back to 240 x 120 therefore
  // shows that the last windowed size is restored, not the opening one.
  display.setResolution(240, 120, FullScreenMode::Windowed, 0);
  display.setFullScreenMode(FullScreenMode::FullScreenWindow);
  EXPECT_EQ(display.fullScreenMode(), FullScreenMode::FullScreenWindow);
  // Drivers drawing into memory keep the window's size; a real screen's comes back with the full-screen size.
  display.setFullScreenMode(FullScreenMode::Windowed);
  // The mode is checked before the size, since a window still in full screen would make the size
  // comparison meaningless.
  EXPECT_EQ(display.fullScreenMode(), FullScreenMode::Windowed);
  EXPECT_EQ(glm::ivec2(display.windowWidth(), display.windowHeight()), glm::ivec2(240, 120));
}

TEST(SdlDisplayBackend, HalfFloatRenderTexturesWorkOnTheSoftwareRenderer) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlDisplayBackend display(window);
  EXPECT_TRUE(display.supportsHdrRenderTextures());
}

}  // namespace
}  // namespace ink::test
