#pragma once
// The ears of the scene. Several may exist; the most recently enabled of the enabled ones places 3D sound.
// Volume and pause are process-wide and belong to no single listener.
#include "engine/core/component.hpp"

namespace ink {

class AudioListener : public Behaviour {
 public:
  ~AudioListener() override;

  static float volume();
  static void setVolume(float volume);  // clamped to 0..1
  static bool pause();
  static void setPause(bool paused);

  void onEnable() override;
  void onDisable() override;

 private:
  bool listening_ = false;
};

}  // namespace ink
