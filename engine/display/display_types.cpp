/*
 * Turns full-screen modes and resolutions into text, as used in log lines and recorded calls.
 */
#include "engine/display/display_types.hpp"

namespace ink {

const char* fullScreenModeName(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: return "ExclusiveFullScreen";
    case FullScreenMode::FullScreenWindow: return "FullScreenWindow";
    case FullScreenMode::MaximizedWindow: return "MaximizedWindow";
    case FullScreenMode::Windowed: return "Windowed";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Windowed";
}

std::string describe(const Resolution& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + "@" + std::to_string(r.refreshRate) + "Hz";
}

}  // namespace ink
