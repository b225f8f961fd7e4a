#pragma once
// A prop that plays its clip where it stands when used, its body pulsing while the clip lasts. Using it again while
// it plays starts another copy of the sound and another end of pulse.
#include "engine/audio/audio_clip.hpp"
#include "engine/routine/routine.hpp"
#include "game/world/interactable.hpp"

class AudioPlayer : public Interactable {
 public:
  template <class F>
  static void reflect(F& f) {
    Interactable::reflect(f);
    f.field("m_AudioPlayer", &AudioPlayer::m_AudioPlayer);
    f.field("m_AudioClip", &AudioPlayer::m_AudioClip);
    f.field("m_EnableAnimation", &AudioPlayer::m_EnableAnimation);
  }

  // Stops the pulse and puts the body back to its size.
  void KillAudioTween();

  void OnDisposed() override;

 protected:
  void OnInteract() override;

 private:
  static constexpr float PULSE_SCALE = 1.01f;
  static constexpr float PULSE_SECONDS = 0.2f;

  ink::Routine HandleAudioClipOnComplete(float delay);

  ink::Ref<ink::Transform> m_AudioPlayer;
  ink::AssetPtr<ink::AudioClip> m_AudioClip;
  bool m_EnableAnimation = true;
};
