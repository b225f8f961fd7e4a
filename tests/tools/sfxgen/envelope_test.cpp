/*
 * Checks the maths behind generated sounds at values worked out by hand: loudness over time, pitch
 * offsets, note names and stereo gains. Each test calls plain functions with its own inputs and
 * shares no state, so they can run in any order.
 */
#include "tools/sfxgen/envelope.hpp"

#include <gtest/gtest.h>

#include "tools/sfxgen/note_names.hpp"

namespace ink::tools {
namespace {

TEST(Envelope, SegmentsHitTheirLevelsAtTheirTimes) {
  const Envelope env{0.1, 0.2, 0.5, 0.4};  // attack, decay, sustain, release
  struct Case { double t, gate, level; } cases[] = {
      {-0.01, 1.0, 0.0}, {0.0, 1.0, 0.0},  {0.05, 1.0, 0.5}, {0.1, 1.0, 1.0},  {0.2, 1.0, 0.75},
      {0.3, 1.0, 0.5},   {0.9, 1.0, 0.5},  {1.0, 1.0, 0.5},  {1.2, 1.0, 0.25}, {1.4, 1.0, 0.0},
      {5.0, 1.0, 0.0},
      // Released during the attack: falls from where it had got to.
      {0.05, 0.05, 0.5}, {0.25, 0.05, 0.25}, {0.45, 0.05, 0.0}};
  // At t = 1.2 with the gate at 1.0, half of the 0.4 s release has passed, so 0.5 falls to 0.25.
  // The release lasts its full length even when it starts from a lower level.
  for (const auto& c : cases) EXPECT_NEAR(envelopeAt(env, c.t, c.gate), c.level, 1e-12) << "t=" << c.t << " gate=" << c.gate;
}

TEST(Envelope, ZeroLengthSegmentsJumpRatherThanDivideByZero) {
  const Envelope instant{0.0, 0.0, 0.3, 0.0};
  EXPECT_DOUBLE_EQ(envelopeAt(instant, 0.0, 1.0), 0.3);
  EXPECT_DOUBLE_EQ(envelopeAt(instant, 0.999, 1.0), 0.3);
  EXPECT_DOUBLE_EQ(envelopeAt(instant, 1.0, 1.0), 0.0);
}

TEST(PitchCurve, InterpolatesBetweenPointsAndHoldsItsEnds) {
  const std::vector<PitchPoint> curve{{0.1, 0.0}, {0.3, 12.0}, {0.3, -5.0}, {0.5, 0.0}};
  EXPECT_DOUBLE_EQ(pitchAt({}, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(pitchAt(curve, 0.0), 0.0);
  // Halfway from 0 to 12 gives 6, and at 0.4 halfway from -5 to 0 gives -2.5. An empty curve means
  // no offset.
  EXPECT_DOUBLE_EQ(pitchAt(curve, 0.2), 6.0);
  EXPECT_DOUBLE_EQ(pitchAt(curve, 0.3), -5.0);  // a step: the later point wins at its time
  EXPECT_DOUBLE_EQ(pitchAt(curve, 0.4), -2.5);
  EXPECT_DOUBLE_EQ(pitchAt(curve, 9.0), 0.0);
}

TEST(NoteNames, AreEqualTemperedFromA440) {
  EXPECT_DOUBLE_EQ(*noteFrequency("A4"), 440.0);
  EXPECT_NEAR(*noteFrequency("C4"), 261.6256, 1e-4);
  EXPECT_NEAR(*noteFrequency("C#4"), *noteFrequency("Db4"), 1e-9);
  EXPECT_NEAR(*noteFrequency("A-1"), 13.75, 1e-9);
  // The octave number belongs to the letter, so a sharp can carry a note past the octave's end.
  EXPECT_NEAR(*noteFrequency("B#3"), *noteFrequency("C4"), 1e-9);
  for (const char* bad : {"", "A", "H4", "a4", "A10", "A4x", "Ab", "#4", "A 4"})
    EXPECT_FALSE(noteFrequency(bad).has_value()) << bad;
}

TEST(Pan, IsEqualPowerAndUnityInTheCentre) {
  double l, r;
  panGains(0.0, l, r);
  EXPECT_NEAR(l, 1.0, 1e-12);
  EXPECT_NEAR(r, 1.0, 1e-12);
  panGains(-1.0, l, r);
  EXPECT_NEAR(r, 0.0, 1e-12);
  panGains(0.37, l, r);
  // The squares add up to 2, not 1, because the centre has gain 1 on both sides.
  EXPECT_NEAR(l * l + r * r, 2.0, 1e-12);
}

}  // namespace
}  // namespace ink::tools
