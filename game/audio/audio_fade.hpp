#pragma once
// Volume fades of a voice's source, owned by the voice: they end when its lending ends, so a fade still running when
// the voice completes never reaches the voice's next user.
#include <functional>

class AudioObject;

namespace AudioFade {

// Moves the source's volume to `volume` over `duration` seconds of scaled time (out-quad, the tweening default),
// then calls `onComplete`. A new fade of the same voice replaces the running one.
void To(AudioObject& voice, float volume, float duration, std::function<void()> onComplete = {});
// Stops the voice's fade, if any, where it is.
void Cancel(AudioObject& voice);

}  // namespace AudioFade
