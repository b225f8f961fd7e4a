#pragma once
// Speaks a line with the espeak-ng program. The text goes through a file, never the command line, so no text can
// be mistaken for an option.
#include "tools/toolkit/audio_buffer.hpp"
#include "tools/voicegen/voice_table.hpp"

namespace ink::tools {

// Throws std::runtime_error naming the line when espeak-ng is missing or fails.
AudioBuffer speakLine(const VoiceLine& line);

}  // namespace ink::tools
