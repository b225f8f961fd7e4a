#pragma once
// The compact note notation music tracks are written in.
//
//   "C4:1 Eb4+G4:0.5@0.7 r:0.5 | Bb3:2"
//
// Tokens are separated by spaces; "|" bar lines are ignored. A token is one or more note names joined by "+" (a
// chord) or "r" (a rest), then optionally ":<beats>" (else the previous token's length, 1 at first) and "@<velocity>"
// (0..1, else 1). Tokens follow each other in time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ink::tools {

struct NoteEvent {
  double beat = 0.0;    // from the start of the sequence
  double length = 1.0;  // beats
  double velocity = 1.0;
  std::vector<double> frequencies;  // empty for a rest
};

struct ParsedSequence {
  std::vector<NoteEvent> events;
  double lengthBeats = 0.0;
};

struct SequenceError {
  size_t token = 0;  // 1-based
  std::string text;
  std::string problem;
};

// The events, or the first bad token.
ParsedSequence parseSequence(std::string_view text, std::optional<SequenceError>& error);

}  // namespace ink::tools
