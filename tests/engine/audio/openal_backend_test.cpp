// OpenAL Soft rendered into memory through its loopback device: no sound card needed, same clock as the null backend.
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/openal_backend.hpp"
#include "engine/resources/resources.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ink::test {
namespace {

// Root mean square, summed in double to limit rounding error. A sine of amplitude 0.5 has an RMS
// of about 0.354, which is the scale for the thresholds below. The input must not be empty, as the
// sum is divided by its size.
float rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / samples.size()));
}

class OpenAlLoopback : public AudioTest {};

TEST_F(OpenAlLoopback, InitialisesPlaysAndStopsWithTheEngineClock) {
  std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::create({.loopback = true, .loopbackFrequency = 48000});
  if (!backend) GTEST_SKIP() << "this OpenAL has no loopback device";
  // Ownership moves to the audio system on the next line; the reference stays valid because the
  // object itself does not move.
  OpenAlBackend& al = *backend;
  audio().setBackend(std::move(backend));

  AudioSource& s = makeSource("Tone", toneClip(0.25, 48000));
  // One engine frame of stereo output: 48000 / 60 = 800 frames of two channels.
  std::vector<float> out(2 * 800);
  s.play();
  for (int frame = 0; frame < 6; ++frame) {
    frames(1);
    ASSERT_TRUE(al.renderLoopback(out));
  }
  EXPECT_GT(rms(out), 0.1f) << "the tone is audible";

  s.setVolume(0.25f);
  frames(1);
  al.renderLoopback(out);
  // A quarter of 0.354 is about 0.09; the wide bounds leave room for how the device pans a mono
  // clip and ramps its gain.
  const float quieter = rms(out);
  EXPECT_GT(quieter, 0.02f);
  EXPECT_LT(quieter, 0.15f);

  // With the 7 frames before it, this makes 17, past the 15 that 0.25 s takes.
  frames(10);
  EXPECT_FALSE(s.isPlaying()) << "the engine clock ended it after 0.25 s";
  al.renderLoopback(out);
  // Rendered twice so that any tail of the tone falls into the first block and the second one is
  // measured.
  al.renderLoopback(out);
  EXPECT_LT(rms(out), 1e-4f) << "and the device fell silent with it";
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// OpenAL Soft reads its driver list once per process: under ctest each test has its own, so this opens the null driver.
TEST(OpenAlNullDriver, OpensAndPlaysWithoutASoundCard) {
  std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::create({.forceNullDriver = true});
  if (!backend) GTEST_SKIP() << "OpenAL was already set up in this process before the null driver was asked for";
  std::vector<VoiceMix> voices(1);
  AssetPtr<AudioClip> clip = toneClip(0.5, 8000);
  // The voice is filled in by hand, as no engine runs here. It holds a plain pointer to the clip,
  // so the local clip handle must outlive the render calls.
  voices[0] = {.id = 1, .clip = clip.get(), .gain = 1, .slot = 0};
  backend->render(voices);
  // 400 frames at 8000 Hz is 0.05 s, as if the clock had moved on between the two calls.
  voices[0].position = 400;
  backend->render(voices);
  EXPECT_FALSE(backend->deviceLost());
  backend->render({});
}

TEST_F(OpenAlLoopback, DeviceThatRanAheadToTheEndDoesNotReplayTheClip) {
  std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::create({.loopback = true});
  if (!backend) GTEST_SKIP() << "this OpenAL has no loopback device";
  OpenAlBackend& al = *backend;
  audio().setBackend(std::move(backend));
  AudioSource& s = makeSource("Knock", toneClip(0.25, 48000));
  s.play();
  std::vector<float> out(2 * 800);
  // 13 frames bring the clock to about 0.217 s of the 0.25 s clip. The extra 0.1 s rendered below
  // takes the device past the end while the clock still has 2 frames to go.
  for (int frame = 0; frame < 13; ++frame) {
    frames(1);
    al.renderLoopback(out);
  }
  std::vector<float> ahead(2 * 4800);
  al.renderLoopback(ahead);  // the device runs 0.1 s ahead of the clock, past the clip's end
  frames(1);
  ASSERT_TRUE(s.isPlaying()) << "the clock has 1/60 s left";
  al.renderLoopback(out);
  EXPECT_LT(rms(out), 1e-4f) << "no restart from the beginning";
}

TEST_F(OpenAlLoopback, SeekingMovesTheDeviceOntoTheEngineClock) {
  std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::create({.loopback = true});
  if (!backend) GTEST_SKIP() << "this OpenAL has no loopback device";
  OpenAlBackend& al = *backend;
  audio().setBackend(std::move(backend));
  AudioSource& s = makeSource("Music", toneClip(2.0, 48000));
  s.play();
  std::vector<float> out(2 * 800);
  frames(1);
  al.renderLoopback(out);
  // Taken after the first frame, so the comparison below counts the seek and nothing from
  // start-up.
  const int before = al.resyncCount();
  s.setTime(1.5f);
  frames(1);
  EXPECT_EQ(al.resyncCount(), before + 1);
}

TEST_F(OpenAlLoopback, LongMusicStreamsWithoutDecodingWholeAndLoopsSeamlessly) {
  std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::create({.loopback = true});
  if (!backend) GTEST_SKIP() << "this OpenAL has no loopback device";
  OpenAlBackend& al = *backend;
  audio().setBackend(std::move(backend));
  const int rate = 8000;
  // 12 s at 440 Hz is 5280 whole cycles, so the end of the tone joins its beginning without a
  // jump.
  writeSoundFile(content / "Audio/Music/Night.ogg", tone(rate * 12, 1, rate), 1, rate,
                 SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  // The file was written after the engine started, so the resources must be scanned again before
  // the clip is loaded by path.
  engine->resources().rescan();
  AssetPtr<AudioClip> music = engine->resources().load<AudioClip>("Audio/Music/Night");
  ASSERT_TRUE(music);
  // Without a streaming clip the checks below would say nothing about streaming, so the test ends
  // here.
  ASSERT_EQ(music->loadType(), AudioLoadType::Streaming);

  AudioSource& s = makeSource("Music", music);
  s.setLoop(true);
  // Far enough from the end that the wrap happens while refilling, not in the first queue.
  s.setTime(6.0f);
  s.play();
  std::vector<float> out(2 * 800);
  float quietest = 1;
  // 390 frames are 6.5 s: from 6 s the position reaches 12.5 s, which wraps to 0.5 s in the 12 s
  // clip.
  for (int frame = 0; frame < 7 * 60 - 30; ++frame) {
    frames(1);
    al.renderLoopback(out);
    // The first block is left out so that a soft start does not count as a gap.
    if (frame > 0) quietest = std::min(quietest, rms(out));
  }
  EXPECT_GT(quietest, 0.1f) << "no gap across the loop point";
  EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
  EXPECT_EQ(al.resyncCount(), 0) << "the stream kept to the engine clock";
  EXPECT_FALSE(music->isDataLoaded()) << "streamed, never decoded whole";
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ink::test
