#pragma once
// One playing sound of a source on the shared playback clock: the source's main clip or one of its one-shots.
#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace ink {

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

struct Voice {
  AssetPtr<AudioClip> clip;
  double position = 0;     // sample frames into the clip
  double delay = 0;        // seconds of audio clock before it starts sounding
  float volumeScale = 1;
  VoiceState state = VoiceState::Stopped;
  uint32_t id = 0;         // new on every start, so backends tell a restarted voice from the old one
  int slot = -1;           // the backend's real voice, or -1 while virtual
};

namespace audio {

// Moves a voice on by `seconds` of audio clock at `pitch`; a non-looping voice stops once its length has played,
// a looping one wraps.
void advanceVoice(Voice& voice, double seconds, float pitch, bool loop);

}  // namespace audio
}  // namespace ink
