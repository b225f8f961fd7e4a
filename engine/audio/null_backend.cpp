/*
 * Answers queries by scanning the last rendered frame: the gain comes from unpaused voices with a
 * slot, while the count includes virtual and paused ones.
 */
#include "engine/audio/null_backend.hpp"

#include <algorithm>

namespace ink {

float NullAudioBackend::gainOf(const AudioSource& source) const {
  float gain = 0;
  for (const VoiceMix& v : heard_)
    if (v.source == &source && v.slot >= 0 && !v.paused) gain = std::max(gain, v.gain);
  return gain;
}

int NullAudioBackend::voicesOf(const AudioSource& source) const {
  return static_cast<int>(
      std::count_if(heard_.begin(), heard_.end(), [&](const VoiceMix& v) { return v.source == &source; }));
}

}  // namespace ink
