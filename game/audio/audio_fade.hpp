#pragma once
// Volume fades of a voice's source with the tweening library. The tween's target is the source, so it ends when the
// voice's lending ends (the voice kills its source's tweens on its way back to the pool): a fade still running when
// the voice completes never reaches the voice's next user. Callers that tween a source themselves should make the
// source the target for the same reason.
#include <functional>

#include "engine/tween/tween.hpp"

class AudioObject;
namespace ink {
class AudioSource;
}

namespace AudioFade {

// Moves the source's volume to `volume` over `duration` seconds (default easing), then calls `onComplete`.
// A new fade of the same voice replaces the running one.
ink::Tween To(AudioObject& voice, float volume, float duration, std::function<void()> onComplete = {});
// The same for a source of the scene's own, outside the pool.
ink::Tween To(ink::AudioSource& source, float volume, float duration);
// Stops every tween of the voice's source where it is.
void Cancel(AudioObject& voice);

}  // namespace AudioFade
