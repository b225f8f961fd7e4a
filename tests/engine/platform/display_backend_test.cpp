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
    EXPECT_GE(r.refreshRate, 0);
  }
  const Resolution desktop = display.currentResolution();
  EXPECT_GT(desktop.width, 0);
  EXPECT_TRUE(std::any_of(modes.begin(), modes.end(), [&](const Resolution& r) { return r.sameSize(desktop); }))
      << describe(desktop);
  EXPECT_EQ(std::count(modes.begin(), modes.end(), modes.front()), 1);
}

TEST(SdlDisplayBackend, WindowedResolutionResizesTheWindow) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlDisplayBackend display(window);
  EXPECT_EQ(display.windowWidth(), kWidth);
  display.setResolution(240, 120, FullScreenMode::Windowed, 0);
  EXPECT_EQ(display.windowWidth(), 240);
  EXPECT_EQ(display.windowHeight(), 120);
  EXPECT_EQ(display.fullScreenMode(), FullScreenMode::Windowed);
}

TEST(SdlDisplayBackend, HalfFloatRenderTexturesWorkOnTheSoftwareRenderer) {
  INK_OPEN_WINDOW_OR_SKIP(window);
  SdlDisplayBackend display(window);
  EXPECT_TRUE(display.supportsHdrRenderTextures());
}

}  // namespace
}  // namespace ink::test
