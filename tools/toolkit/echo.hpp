#pragma once
// A feedback delay line ("tape echo"), optionally darker on each repeat.
#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

struct EchoSettings {
  double mix = 0.0;       // level of the first repeat
  double delay = 0.25;    // seconds between repeats
  double feedback = 0.4;  // level kept per repeat, below 1
  double tone = 0.5;      // 0 keeps repeats bright, 1 makes them dull
};

void applyEcho(AudioBuffer& audio, const EchoSettings& settings);

}  // namespace ink::tools
