/*
 * Runs speakLine against the installed espeak-ng and checks the audio format, the repeatability
 * and the error text for a voice it cannot use.
 */
#include "tools/voicegen/speech_synth.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ink::tools {
namespace {

// espeak-ng is part of the project's setup; these check the tool drives it correctly.
TEST(SpeechSynth, SpeaksTheSameLineTheSameWayEveryTime) {
  VoiceLine line;
  line.key = "VO_Check";
  // The leading dash makes this text look like a command-line option. Audio longer than a second
  // shows that the words themselves were spoken.
  line.text = "-v this starts like an option but is only text";
  const AudioBuffer a = speakLine(line);
  const AudioBuffer b = speakLine(line);
  EXPECT_EQ(a.sampleRate, 22050);
  EXPECT_EQ(a.channels, 1);
  EXPECT_GT(a.seconds(), 1.0);
  EXPECT_EQ(a.samples, b.samples);
}

TEST(SpeechSynth, AnUnknownVoiceIsAnErrorNamingTheLine) {
  VoiceLine line;
  line.key = "VO_Bad";
  line.text = "hello";
  line.voice = "xx-nonexistent";
  try {
    // Returning normally reaches FAIL, so a quiet failure cannot pass.
    speakLine(line);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("line 'VO_Bad': espeak-ng failed"));
  }
}

}  // namespace
}  // namespace ink::tools
