#include "engine/audio/voice.hpp"

#include <algorithm>
#include <cmath>

namespace ink::audio {
namespace {
// Frames closer than this to the end count as the end, so sums of frame deltas land on it.
constexpr double kEndTolerance = 1e-6;
}  // namespace

void advanceVoice(Voice& voice, double seconds, float pitch, bool loop) {
  if (voice.state != VoiceState::Playing || !voice.clip) return;
  if (voice.delay > 0) {
    const double waited = std::min(voice.delay, seconds);
    voice.delay -= waited;
    seconds -= waited;
    if (voice.delay > 0) return;
  }
  const double frames = voice.clip->samples();
  voice.position += seconds * voice.clip->frequency() * std::max(0.0f, pitch);
  if (voice.position + kEndTolerance < frames) return;
  if (loop) {
    voice.position = std::fmod(voice.position, frames);
    if (voice.position + kEndTolerance >= frames) voice.position = 0;
  } else {
    voice.state = VoiceState::Stopped;
    voice.position = 0;
  }
}

}  // namespace ink::audio
