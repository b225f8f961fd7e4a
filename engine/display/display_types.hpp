#pragma once
// A display mode and the ways a window can fill the screen, as common engines name them.
#include <string>

namespace ink {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz; 0 when unknown
  bool operator==(const Resolution&) const = default;
  bool sameSize(const Resolution& o) const { return width == o.width && height == o.height; }
};

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

inline bool isFullScreen(FullScreenMode mode) {
  return mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
}
const char* fullScreenModeName(FullScreenMode mode);
// "1280x720@60Hz"
std::string describe(const Resolution& r);

}  // namespace ink
