#pragma once
// Tweens the tweening library does not have itself: the global listener volume, and a kill of everything.
#include <functional>

#include "engine/tween/tween.hpp"

namespace QEL::UI {

struct TweenUtil {
  // From the current global listener volume to `endValue` over `duration` seconds (default easing); calls
  // `onComplete`, when given, as it completes.
  static ink::Tween DOAudioListenerVolume(float endValue, float duration, std::function<void()> onComplete = {});
  // Kills every running tween without completing it, then clears the library's pools and caches.
  static void KillAll();
};

}  // namespace QEL::UI
