/*
 * Reads the environment for display and driver settings, and holds SDL's subsystems while a
 * VideoSubsystem lives. preferOffscreenVideo has to run before acquire, because SDL reads
 * SDL_VIDEODRIVER while starting video.
 */
#include "engine/platform/sdl_video.hpp"

#include <cstdlib>

#include <SDL.h>

namespace ink {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// An empty value counts as unset, which is why preferOffscreenVideo overwrites.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
}  // namespace

bool hasDisplayEnvironment() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

bool videoDriverChosen() { return isSet("SDL_VIDEODRIVER"); }

bool isOffscreenDriver(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

void preferOffscreenVideo() {
  if (!isSet("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

std::shared_ptr<VideoSubsystem> VideoSubsystem::acquire(std::string& error) {
  // Must precede initialisation; it stops SDL from turning SIGINT and SIGTERM into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::shared_ptr<VideoSubsystem>(new VideoSubsystem);
}

VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(kSubsystems); }

std::string VideoSubsystem::driver() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

}  // namespace ink
