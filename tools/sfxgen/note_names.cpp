/*
 * Parses a letter, an optional accidental and an octave, then converts the semitone number to a
 * frequency relative to A4.
 */
#include "tools/sfxgen/note_names.hpp"

#include <charconv>
#include <cmath>

namespace ink::tools {

std::optional<double> noteFrequency(std::string_view name) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  size_t pos = 1;
  if (name[pos] == '#') { ++semitone; ++pos; }
  else if (name[pos] == 'b') { --semitone; ++pos; }
  int octave = 0;
  const char* begin = name.data() + pos;
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(begin, end, octave);
  // Text left after the octave is rejected, as in "A4x".
  if (ec != std::errc() || ptr != end || begin == end || octave < -1 || octave > 9) return std::nullopt;
  // A4 gives 5 * 12 + 9 = 69, hence 440 Hz. Cb4 has semitone -1 and gives 59, the same as B3.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

}  // namespace ink::tools
