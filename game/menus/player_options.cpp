#include "game/menus/player_options.hpp"

#include "engine/app/engine.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/display/display.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"

namespace {
ink::Display& display() { return ink::Engine::current().service<ink::Display>(); }
}  // namespace

void PlayerOptions::SetSensitivity(Settings& settings, float value) { settings.Sensitivity = value; }

void PlayerOptions::SetCrosshair(Settings& settings, bool on) {
  settings.Crosshair = on;
  if (on)
    GameManager::Instance().ShowCrosshair();
  else
    GameManager::Instance().KillCrosshair();
}

void PlayerOptions::SetVolume(Settings& settings, float value) {
  settings.Volume = value;
  ink::AudioListener::setVolume(value);
}

bool PlayerOptions::SetQuality(Settings& settings, int index) {
  if (!settings.Quality().contains(index)) {
    ink::log::warning("No quality tier " + std::to_string(index) + "; the quality stays as it is");
    return false;
  }
  settings.currentQuality = index;
  display().setQualityLevel(index, true);
  return true;
}

bool PlayerOptions::ChooseResolution(Settings& settings, int index) {
  const auto& resolutions = settings.Resolutions();
  if (index < 0 || index >= static_cast<int>(resolutions.size())) {
    ink::log::warning("No resolution " + std::to_string(index) + "; the display stays as it is");
    return false;
  }
  const ink::Resolution& r = resolutions[static_cast<size_t>(index)];
  display().setResolution(r.width, r.height, display().fullScreen());
  return true;
}

void PlayerOptions::SetFullscreen(Settings& settings, bool on) {
  settings.setIsFullscreen(on);
  display().setFullScreen(on);
}

std::string PlayerOptions::ResolutionText(const ink::Resolution& resolution) {
  return std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
}
