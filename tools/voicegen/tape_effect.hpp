#pragma once
// "Old tape recorder": narrow band, slow wow and fast flutter in pitch, a little saturation and seeded hiss.
#include <cstdint>

#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

void applyTapeEffect(AudioBuffer& audio, uint64_t seed);
// Adds `seconds` of silence at both ends and scales the peak to `peak` (0 leaves the level).
void padAndNormalize(AudioBuffer& audio, double seconds, double peak);

}  // namespace ink::tools
