#pragma once
// How each option the pause menu offers takes effect: the setting is written and applied at once. Only the
// full-screen flag reaches the preference store; a chosen resolution is applied and not stored.
#include <string>

#include "engine/display/display_types.hpp"
#include "framework/data/player_settings.hpp"

struct PlayerOptions {
  using Settings = QEL::Data::PlayerSettings;

  static void SetSensitivity(Settings& settings, float value);
  static void SetCrosshair(Settings& settings, bool on);
  static void SetVolume(Settings& settings, float value);
  static void SetSubtitles(Settings& settings, bool on) { settings.Subtitles = on; }
  // The engine's quality level follows, expensive changes included. An index without a tier name changes nothing.
  static bool SetQuality(Settings& settings, int index);
  // The display takes the size of `Resolutions[index]` with its current full-screen mode. An index outside the list
  // changes nothing.
  static bool ChooseResolution(Settings& settings, int index);
  static void SetFullscreen(Settings& settings, bool on);
  // The rendering switches reach the current game camera, when a chapter has one.
  static void SetHDR(Settings& settings, bool on);
  static void SetDepthOfField(Settings& settings, bool on);
  static void SetBloom(Settings& settings, bool on);
  static void SetSSAO(Settings& settings, bool on);

  // "1280x720"
  static std::string ResolutionText(const ink::Resolution& resolution);
};
