#pragma once
// Buzzes at a lamp while the lamp's light is switched on; the buzz follows the light within one frame and restarts
// from its beginning each time the light comes back on.
#include "engine/audio/audio_clip.hpp"
#include "engine/render/light.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/audio/audio_object_handle.hpp"

class LightFlickerAudio : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* CLIP_KEY = "Audio/SFX/SFX_Lights_Flicker_Loop_03";

  template <class F>
  static void reflect(F& f) {
    f.field("m_FlickeringLight", &LightFlickerAudio::m_FlickeringLight);
  }

  void InitOnComplete() override;
  void OnDisposed() override;
  void update() override;

 private:
  // Switched on while the light component is enabled on an active object (its intensity may flicker freely).
  ink::Ref<ink::Light> m_FlickeringLight;
  AudioObjectHandle m_LightFlickerAudioObject;
  bool m_HoldsVoice = false;
  ink::AssetPtr<ink::AudioClip> m_LightFlickerClip;
  bool m_IsFlickering = false;
};
