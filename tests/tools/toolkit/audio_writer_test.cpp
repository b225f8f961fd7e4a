/*
 * Writes short sine tones and plain bytes to a temporary directory and reads them back to see what
 * survives. Ogg files are checked for shape and comments, a WAV file for its sample values as
 * well. Other tests ask that the same input encodes to the same bytes, that an unchanged file is
 * not rewritten, and that bad input throws a runtime_error.
 */
#include "tools/toolkit/audio_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "tools/toolkit/output_file.hpp"

namespace ink::tools {
namespace {

namespace fs = std::filesystem;

class AudioWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("inktide-audio-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Only removed, not created, so a test's first write has to make the directories itself.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static AudioBuffer tone(int rate, int channels, size_t frames) {
    AudioBuffer a;
    a.sampleRate = rate;
    a.channels = channels;
    a.resize(frames);
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c)
        a.at(i, c) = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * (330.0 + 110 * c) * i / rate));
    return a;
  }
  fs::path dir_;
};

TEST_F(AudioWriterTest, OggKeepsTheExactLengthRateAndChannels) {
  // An odd 24257 frames and a single frame don't fill whole encoder blocks, so padding left in the
  // file would show as extra frames.
  for (auto [rate, channels, frames] : {std::tuple{44100, 2, size_t{24257}}, {22050, 1, size_t{1}}, {22050, 1, size_t{4096}}}) {
    const fs::path file = dir_ / "sub" / "tone.ogg";
    writeAudioFile(file, tone(rate, channels, frames), {});
    const AudioBuffer back = readAudioFile(file);
    EXPECT_EQ(back.sampleRate, rate);
    EXPECT_EQ(back.channels, channels);
    EXPECT_EQ(back.frames(), frames);
  }
}

TEST_F(AudioWriterTest, EncodingIsByteStable) {
  const AudioBuffer a = tone(44100, 2, 30000);
  EXPECT_EQ(encodeAudio(a, {}), encodeAudio(a, {}));
  const EncodeSettings wav{AudioFormat::Wav};
  EXPECT_EQ(encodeAudio(a, wav), encodeAudio(a, wav));
}

TEST_F(AudioWriterTest, WavRoundTripsSamplesTo16Bits) {
  const AudioBuffer a = tone(22050, 1, 2000);
  writeAudioFile(dir_ / "t.wav", a, {AudioFormat::Wav});
  const AudioBuffer back = readAudioFile(dir_ / "t.wav");
  ASSERT_EQ(back.frames(), a.frames());
  // One step of a 16-bit sample is 1/32768, about 0.00003; the extra 1e-6 covers float rounding.
  for (size_t i = 0; i < a.frames(); ++i) ASSERT_NEAR(back.at(i, 0), a.at(i, 0), 1.0 / 32768 + 1e-6) << i;
}

TEST_F(AudioWriterTest, RewritingTheSameBytesLeavesTheFileAlone) {
  const fs::path file = dir_ / "same.bin";
  EXPECT_TRUE(writeOutputFile(file, "abc"));
  const auto stamp = fs::last_write_time(file);
  EXPECT_FALSE(writeOutputFile(file, "abc"));
  EXPECT_EQ(fs::last_write_time(file), stamp);
  // Same length as abc, so the change is found only by comparing contents.
  EXPECT_TRUE(writeOutputFile(file, "abd"));
}

TEST_F(AudioWriterTest, OggCarriesItsCommentsWordForWord) {
  EncodeSettings settings;
  // A comment is stored as NAME=value, so the = inside the text checks that only the first one
  // splits.
  settings.comments = {{"TEXT", "Two lines,\nthe second \"quoted\" = fine.\r\n\r\nAnd a paragraph."}, {"EMPTY", ""}};
  writeAudioFile(dir_ / "c.ogg", tone(22050, 1, 500), settings);
  const auto comments = readOggComments(dir_ / "c.ogg");
  // The writer puts ENCODER ahead of the two given comments, which keep their order.
  ASSERT_EQ(comments.size(), 3u);
  EXPECT_EQ(comments[0].first, "ENCODER");
  EXPECT_EQ(comments[1], settings.comments[0]);
  EXPECT_EQ(comments[2], settings.comments[1]);
}

TEST_F(AudioWriterTest, BadInputIsAnErrorNotACrash) {
  EXPECT_THROW(formatForPath("x.mp3"), std::runtime_error);
  EXPECT_THROW(readOggComments(dir_ / "missing.ogg"), std::runtime_error);
  EXPECT_THROW(readAudioFile(dir_ / "missing.ogg"), std::runtime_error);
  AudioBuffer six = tone(44100, 1, 10);
  six.channels = 6;
  EXPECT_THROW(encodeAudio(six, {}), std::runtime_error);
}

}  // namespace
}  // namespace ink::tools
