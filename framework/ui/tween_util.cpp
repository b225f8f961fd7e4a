/*
 * Runs the listener volume through a tween whose getter and setter capture nothing, so they depend
 * on no object's lifetime.
 */
#include "framework/ui/tween_util.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/tween/tweens.hpp"

namespace QEL::UI {

ink::Tween TweenUtil::DOAudioListenerVolume(float endValue, float duration, std::function<void()> onComplete) {
  ink::Tween t = ink::tween::to<float>([] { return ink::AudioListener::volume(); },
                                       [](float v) { ink::AudioListener::setVolume(v); }, endValue, duration);
  // An empty function is not attached, since calling one would throw.
  if (onComplete) t.onComplete(std::move(onComplete));
  return t;
}

void TweenUtil::KillAll() { ink::tween::killAll(); }

}  // namespace QEL::UI
