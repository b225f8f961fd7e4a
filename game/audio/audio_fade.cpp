/*
 * Moves a source's volume with a tween aimed at that source. The voice overload cancels earlier
 * tweens and then calls the source overload, which cancels nothing itself.
 */
#include "game/audio/audio_fade.hpp"

#include "engine/tween/tweens.hpp"
#include "game/audio/audio_object.hpp"

namespace AudioFade {

ink::Tween To(AudioObject& voice, float volume, float duration, std::function<void()> onComplete) {
  Cancel(voice);
  // Without a source the tween is empty and onComplete is never called.
  if (!voice.Source) return {};
  ink::Tween fade = To(*voice.Source, volume, duration);
  if (onComplete) fade.onComplete(std::move(onComplete));
  return fade;
}

ink::Tween To(ink::AudioSource& source, float volume, float duration) {
  // The lambdas keep this bare pointer, so the tween must not outlive the source.
  ink::AudioSource* s = &source;
  return ink::tween::to<float>(source, [s] { return s->volume(); }, [s](float v) { s->setVolume(v); }, volume,
                               duration);
}

void Cancel(AudioObject& voice) {
  if (voice.Source) ink::tween::killTarget(*voice.Source);
}

}  // namespace AudioFade
