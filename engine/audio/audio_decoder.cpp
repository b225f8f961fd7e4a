/*
 * Reads a whole stream into one vector, calling read() repeatedly because it may deliver fewer
 * frames than asked.
 */
#include "engine/audio/audio_decoder.hpp"

#include <stdexcept>
#include <string>

namespace ink::audio {

std::vector<float> decodeAll(AudioDecoder& decoder) {
  const PcmFormat& f = decoder.format();
  std::vector<float> out(static_cast<std::size_t>(f.frames) * f.channels);
  int64_t done = 0;
  while (done < f.frames) {
    const int64_t got = decoder.read(out.data() + done * f.channels, f.frames - done);
    // No progress means the data ended early; leaving here avoids looping forever and lets the
    // check below throw.
    if (got <= 0) break;
    done += got;
  }
  if (done < f.frames)
    throw std::runtime_error("truncated: " + std::to_string(done) + " of " + std::to_string(f.frames) +
                             " sample frames present");
  return out;
}

}  // namespace ink::audio
