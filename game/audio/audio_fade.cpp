#include "game/audio/audio_fade.hpp"

#include "engine/tween/tweens.hpp"
#include "game/audio/audio_object.hpp"

namespace AudioFade {

ink::Tween To(AudioObject& voice, float volume, float duration, std::function<void()> onComplete) {
  Cancel(voice);
  ink::AudioSource* source = voice.Source;
  if (!source) return {};
  ink::Tween fade = ink::tween::to<float>(
      *source, [source] { return source->volume(); }, [source](float v) { source->setVolume(v); }, volume, duration);
  if (onComplete) fade.onComplete(std::move(onComplete));
  return fade;
}

void Cancel(AudioObject& voice) {
  if (voice.Source) ink::tween::killTarget(*voice.Source);
}

}  // namespace AudioFade
