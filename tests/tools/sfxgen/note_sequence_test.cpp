/*
 * Checks that parseSequence turns note text into timed events, leaving its optional error unset,
 * and that for a token it can't read it fills that error with the token's position and the
 * problem.
 */
#include "tools/sfxgen/note_sequence.hpp"

#include <gtest/gtest.h>

#include "tools/sfxgen/note_names.hpp"

namespace ink::tools {
namespace {

// Start beats add up: C4 fills 0 to 1, the chord 1 to 1.5, the rest 1.5 to 2, B3 2 to 2.5 and D4
// 2.5 to 4.5. A length carries over to later tokens, a velocity does not.
TEST(NoteSequence, LaysTokensOutInTimeWithCarriedLengths) {
  std::optional<SequenceError> error;
  const auto seq = parseSequence("C4:1 | E4+G4:0.5@0.25 r B3 D4:2", error);
  ASSERT_FALSE(error);
  EXPECT_DOUBLE_EQ(seq.lengthBeats, 4.5);
  ASSERT_EQ(seq.events.size(), 4u);  // the rest takes time but makes no event
  EXPECT_DOUBLE_EQ(seq.events[0].beat, 0.0);
  EXPECT_DOUBLE_EQ(seq.events[1].beat, 1.0);
  EXPECT_DOUBLE_EQ(seq.events[1].length, 0.5);
  EXPECT_DOUBLE_EQ(seq.events[1].velocity, 0.25);
  EXPECT_EQ(seq.events[1].frequencies.size(), 2u);
  EXPECT_DOUBLE_EQ(seq.events[2].beat, 2.0);  // after the rest, which carried 0.5
  EXPECT_DOUBLE_EQ(seq.events[2].length, 0.5);
  EXPECT_DOUBLE_EQ(seq.events[2].velocity, 1.0);
  EXPECT_DOUBLE_EQ(seq.events[2].frequencies[0], *noteFrequency("B3"));
  EXPECT_DOUBLE_EQ(seq.events[3].beat, 2.5);
}

// Positions count from 1 and skip bar lines, so in "r | C4@2" the note is token 2.
TEST(NoteSequence, ReportsTheFirstBadTokenByPosition) {
  struct Case { const char* text; size_t token; const char* contains; } cases[] = {
      {"C4 D4 X4", 3, "not a note name"},
      {"C4:0", 1, "positive number of beats"},
      {"C4:abc", 1, "positive number of beats"},
      {"r | C4@2", 2, "velocity"},
      {"C4+ D4", 1, "followed by a note"},
      {"C4 :1", 2, "expected a note name"},
  };
  for (const auto& c : cases) {
    std::optional<SequenceError> error;
    parseSequence(c.text, error);
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->token, c.token) << c.text;
    EXPECT_NE(error->problem.find(c.contains), std::string::npos) << c.text << ": " << error->problem;
  }
}

}  // namespace
}  // namespace ink::tools
