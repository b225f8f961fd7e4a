#pragma once
// A small Schroeder-style room: parallel damped combs into series all-passes, one set per channel with spread lengths.
#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

struct ReverbSettings {
  double mix = 0.0;     // wet level added to the dry signal
  double room = 0.7;    // comb feedback in [0, 0.98]: longer tails when higher
  double damp = 0.4;    // high-frequency loss per pass in [0, 1]
  double predelay = 0.0;  // seconds
};

// Adds the reverberated signal to `audio` in place. The tail that would run past the end is dropped: callers that
// want it render extra frames first.
void applyReverb(AudioBuffer& audio, const ReverbSettings& settings);

}  // namespace ink::tools
