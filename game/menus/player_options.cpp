/*
 * Writes each option into the player settings and passes it to the part of the game it affects.
 * The player and the game camera are looked up on every call and may be absent; the setting is
 * then still written. The two indexed choices check their index first and return whether it was
 * accepted, which tells the menu whether to update its dropdown.
 */
#include "game/menus/player_options.hpp"

#include "engine/app/engine.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/display/display.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/player_controller.hpp"

namespace {
ink::Display& display() { return ink::Engine::current().service<ink::Display>(); }
GameCamera* gameCamera() { return GameManager::Instance().GameCamera.get(); }
}  // namespace

// The slider shows a tenth of what the look uses.
void PlayerOptions::SetSensitivity(Settings& settings, float value) {
  settings.Sensitivity = value;
  // A slider value of 0.35 is stored as 0.35 and reaches the player as 3.5.
  if (PlayerController* player = GameManager::Instance().Player.get()) player->SetSensitivity(value * 10.0f);
}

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
  // Checked before anything is written, so a refused index leaves both the setting and the display
  // alone.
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
  // The negative test must precede the cast to size_t, which would turn -1 into a huge index. An
  // empty list refuses every index.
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

void PlayerOptions::SetHDR(Settings& settings, bool on) {
  settings.HDR = on;
  GameCamera* rig = gameCamera();
  if (!rig) return;
  // The weapon has its own camera, so both get the flag; either may be missing.
  if (ink::Camera* camera = rig->Camera()) camera->allowHDR = on;
  if (ink::Camera* weapon = rig->WeaponCamera()) weapon->allowHDR = on;
}

void PlayerOptions::SetDepthOfField(Settings& settings, bool on) {
  settings.DoF = on;
  // The rig can exist without post-processing, so both are checked before the profile is touched.
  if (GameCamera* rig = gameCamera(); rig && rig->PostProcess()) rig->PostProcess()->profile.depthOfField.enabled = on;
}

void PlayerOptions::SetBloom(Settings& settings, bool on) {
  settings.Bloom = on;
  if (GameCamera* rig = gameCamera(); rig && rig->PostProcess()) rig->PostProcess()->profile.bloom.enabled = on;
}

void PlayerOptions::SetSSAO(Settings& settings, bool on) {
  settings.SSAO = on;
  if (GameCamera* rig = gameCamera(); rig && rig->SSAO()) rig->SSAO()->setEnabled(on);
}
