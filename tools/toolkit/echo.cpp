/*
 * Mixes decaying delayed copies into the buffer in place, giving each channel its own delay line.
 * The length never grows, so repeats past the end are lost.
 */
#include "tools/toolkit/echo.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ink::tools {

void applyEcho(AudioBuffer& audio, const EchoSettings& s) {
  if (s.mix <= 0.0) return;
  // One slot per frame of delay, 11025 for 0.25 s at 44100 Hz; the minimum of 1 keeps the modulo
  // below defined.
  const size_t delay = std::max<size_t>(1, static_cast<size_t>(std::lround(s.delay * audio.sampleRate)));
  const double keep = std::clamp(s.tone, 0.0, 0.99);
  for (int c = 0; c < audio.channels; ++c) {
    std::vector<double> line(delay, 0.0);
    size_t pos = 0;
    double low = 0.0;
    for (size_t i = 0; i < audio.frames(); ++i) {
      const double delayed = line[pos];
      const double dry = audio.at(i, c);
      low = low * keep + delayed * (1.0 - keep);  // one-pole low-pass darkens each repeat
      line[pos] = dry + low * s.feedback;
      pos = (pos + 1) % delay;
      audio.at(i, c) = static_cast<float>(dry + delayed * s.mix);
    }
  }
}

}  // namespace ink::tools
