/*
 * Runs volume fades through AudioFade, whose end callback holds a copy of the handle, so whether
 * the lending still lasts is decided when the fade ends.
 */
#include "game/audio/audio_object_handle.hpp"

#include "game/audio/audio_fade.hpp"

void AudioObjectHandle::FadeVolume(float volume, float duration, std::function<void()> onComplete) const {
  AudioObject* voice = Get();
  if (!voice) return;
  AudioFade::To(*voice, volume, duration, [self = *this, done = std::move(onComplete)] {
    if (self && done) done();
  });
}

void AudioObjectHandle::FadeOut(float duration) const {
  FadeVolume(0.0f, duration, [self = *this] { self.Stop(); });
}
