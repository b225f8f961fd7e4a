#include "game/audio/audio_fade.hpp"

#include <algorithm>

#include "engine/app/engine.hpp"
#include "engine/routine/routine.hpp"
#include "game/audio/audio_object.hpp"

namespace {

float outQuad(float t) { return t * (2.0f - t); }

ink::Routine fade(AudioObject& voice, float from, float to, float duration, std::function<void()> onComplete) {
  float elapsed = 0;
  while (elapsed < duration - 1e-4f) {
    co_await ink::wait::nextFrame();
    elapsed += ink::Engine::current().time().deltaTime();
    const float t = std::min(1.0f, elapsed / duration);
    if (voice.Source) voice.Source->setVolume(from + (to - from) * outQuad(t));
  }
  if (onComplete) onComplete();
}

}  // namespace

namespace AudioFade {

void To(AudioObject& voice, float volume, float duration, std::function<void()> onComplete) {
  Cancel(voice);
  if (!voice.Source) return;
  if (duration <= 0) {
    voice.Source->setVolume(volume);
    if (onComplete) onComplete();
    return;
  }
  voice.startRoutine(fade(voice, voice.Source->volume(), volume, duration, std::move(onComplete)));
}

// The voice runs no routine but its fade.
void Cancel(AudioObject& voice) { voice.stopAllRoutines(); }

}  // namespace AudioFade
