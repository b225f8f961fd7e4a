#pragma once
// "Old public-address horn": a narrow, honking band, hard saturation, mains hum and the slap and tail of a big room.
#include <cstdint>

#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

// Lengthens the audio by the room's tail.
void applyLoudspeakerEffect(AudioBuffer& audio, uint64_t seed);

}  // namespace ink::tools
