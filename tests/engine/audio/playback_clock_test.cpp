// The shared clock: positions advance by unscaled time × pitch, clips end when their length has played.
#include "tests/engine/audio/audio_fixture.hpp"

namespace ink::test {
namespace {

class PlaybackClock : public AudioTest {};

// A clip takes 60 / pitch frames per second of its length, so pitch 2 needs 30 frames and pitch
// 0.5 needs 120.
struct PitchCase {
  float pitch;
  int framesToEnd;  // at 60 fps, for a 1 s clip
};

TEST_F(PlaybackClock, ClipEndsExactlyWhenItsLengthHasPlayed) {
  for (PitchCase c : {PitchCase{1.0f, 60}, PitchCase{2.0f, 30}, PitchCase{0.5f, 120}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource& s = makeSource("Voice", toneClip(1.0));
    s.setPitch(c.pitch);
    s.play();
    // Stops one frame short, so an end that comes a frame early fails here and one that comes late
    // fails below. At pitch 2 the position is 29 / 60 × 2, about 0.967 s.
    frames(c.framesToEnd - 1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), (c.framesToEnd - 1) / 60.0 * c.pitch, 1e-4);
    frames(1);
    EXPECT_FALSE(s.isPlaying());
    // Reaching the end rewinds the source, as stop does.
    EXPECT_EQ(s.timeSamples(), 0);
    destroy(s.gameObject());
  }
}

TEST_F(PlaybackClock, TimeScaleDoesNotSlowAudio) {
  engine->time().setTimeScale(0.25f);
  AudioSource& s = makeSource("Voice", toneClip(0.5));
  s.play();
  // 30 frames are 0.5 s of real time, the clip's length. On scaled time only 0.125 s would have
  // passed and the source would still be playing.
  frames(30);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(PlaybackClock, LoopWrapsAndKeepsPlaying) {
  AudioSource& s = makeSource("Hum", toneClip(1.0));
  s.setLoop(true);
  s.play();
  // 1.5 s into a 1 s loop leaves the position at 0.5 s.
  frames(90);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5, 1e-4);
  // Turning the loop off during playback lets the current pass finish: the remaining 0.5 s is 29 +
  // 1 frames.
  s.setLoop(false);
  frames(29);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(PlaybackClock, PauseKeepsPositionAndUnpauseResumes) {
  AudioSource& s = makeSource("Voice", toneClip(1.0));
  s.play();
  frames(15);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  // Longer than the whole clip, so a clock that ran on during the pause could not go unnoticed.
  frames(100);
  EXPECT_NEAR(s.time(), 0.25, 1e-4);
  s.unPause();
  frames(45);
  EXPECT_FALSE(s.isPlaying()) << "ended after the remaining 0.75 s";
}

TEST_F(PlaybackClock, GlobalPauseHoldsEverySourceButThoseThatIgnoreIt) {
  AudioSource& world = makeSource("World", toneClip(1.0));
  AudioSource& menu = makeSource("Menu", toneClip(1.0));
  menu.setIgnoreListenerPause(true);
  world.play();
  menu.play();
  // The pause is set on the class, not on one listener, and holds World at 0 while Menu plays on.
  AudioListener::setPause(true);
  frames(30);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_NEAR(world.time(), 0.0, 1e-6);
  EXPECT_NEAR(menu.time(), 0.5, 1e-4);
  AudioListener::setPause(false);
  frames(30);
  EXPECT_NEAR(world.time(), 0.5, 1e-4);
}

TEST_F(PlaybackClock, PositionIsSettableInSecondsAndSamples) {
  AssetPtr<AudioClip> clip = toneClip(2.0, 8000);
  AudioSource& s = makeSource("Log", clip);
  // The position is set before play, which starts from there: 1.5 s × 8000 = 12000 samples,
  // leaving 0.5 s or 30 frames.
  s.setTime(1.5f);
  EXPECT_EQ(s.timeSamples(), 12000);
  s.play();
  frames(29);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying()) << "the remaining 0.5 s played";
  s.play();
  s.setTimeSamples(4000);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
  s.setTimeSamples(999999);
  // The last valid index is one less than the length, 15999 for these 16000 samples.
  EXPECT_EQ(s.timeSamples(), clip->samples() - 1) << "clamped into the clip";
}

TEST_F(PlaybackClock, PlayWhilePlayingRestartsAndStopRewinds) {
  AudioSource& s = makeSource("Voice", toneClip(1.0));
  s.play();
  frames(30);
  s.play();
  EXPECT_EQ(s.timeSamples(), 0);
  frames(30);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(PlaybackClock, DelayedAndScheduledStartsWaitOnTheClock) {
  AudioSource& delayed = makeSource("Delayed", toneClip(1.0));
  AudioSource& scheduled = makeSource("Scheduled", toneClip(1.0));
  // Moves the clock off zero first, so that an absolute time mistaken for a delay would show. The
  // delay counts from now, while the scheduled time is a point on the audio clock.
  frames(6);
  delayed.playDelayed(0.5f);
  scheduled.playScheduled(audio().dspTime() + 0.25);
  EXPECT_TRUE(delayed.isPlaying()) << "waiting counts as playing";
  frames(30);
  // After 30 frames the 0.5 s delay has just run out, so the position is still 0; the scheduled
  // source began at 0.25 s and has played 0.25 s.
  EXPECT_NEAR(delayed.time(), 0.0, 1e-6);
  EXPECT_NEAR(scheduled.time(), 0.25, 1e-4);
  frames(60);
  EXPECT_FALSE(delayed.isPlaying()) << "0.5 s wait + 1 s clip";
  EXPECT_FALSE(scheduled.isPlaying());
}

TEST_F(PlaybackClock, NegativePitchClampsToZeroWithOneWarning) {
  AudioSource& s = makeSource("Voice", toneClip(1.0));
  s.setPitch(-1.0f);
  s.setPitch(-2.0f);
  EXPECT_EQ(s.pitch(), 0.0f);
  EXPECT_EQ(log.count("pitch"), 1);
  s.play();
  // Twice the clip's length at pitch 0: the position does not advance, so the source neither moves
  // nor ends.
  frames(120);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.timeSamples(), 0);
}

TEST_F(PlaybackClock, OneShotsOverlapAndEndOnTheirOwn) {
  AssetPtr<AudioClip> shot = toneClip(0.5);
  // The source has no clip of its own; each shot brings one.
  AudioSource& s = makeSource("Gun", nullptr);
  s.playOneShot(shot, 0.5f);
  frames(15);
  s.playOneShot(shot, 1.0f);
  frames(1);
  EXPECT_EQ(heard().voicesOf(s), 2);
  // The gain reported is 1, neither the 0.5 of the first shot nor the sum of the two.
  EXPECT_FLOAT_EQ(heard().gainOf(s), 1.0f);
  EXPECT_TRUE(s.isPlaying());
  // 30 frames in total end the first shot; the second began at frame 15 and ends at frame 45.
  frames(14);
  EXPECT_EQ(heard().voicesOf(s), 1) << "first shot ended after 0.5 s";
  frames(15);
  EXPECT_EQ(heard().voicesOf(s), 0);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(PlaybackClock, PauseHoldsOneShotsAndNewShotsStillPlay) {
  AudioSource& s = makeSource("Steps", nullptr);
  s.playOneShot(toneClip(0.5));
  frames(6);
  // The first shot is held at 0.1 s. Pausing does not block later shots, so the next one runs its
  // 0.25 s in 15 frames.
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  s.playOneShot(toneClip(0.25));
  EXPECT_TRUE(s.isPlaying());
  frames(15);
  EXPECT_FALSE(s.isPlaying()) << "the new shot ended; the first is still held";
  // The held shot still has a voice although isPlaying is false, so the two are not
  // interchangeable.
  EXPECT_EQ(heard().voicesOf(s), 1);
  s.unPause();
  // 0.4 s remain, which is 24 frames, checked as 23 + 1.
  frames(23);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying()) << "0.1 s before the pause + 0.4 s after";
}

TEST_F(PlaybackClock, ClearingTheClipStopsAndSilencesTheSource) {
  AudioSource& s = makeSource("Radio", toneClip(1.0));
  s.setLoop(true);
  s.play();
  s.playOneShot(toneClip(1.0));
  frames(10);
  ASSERT_GT(heard().gainOf(s), 0.0f);
  // Clearing the clip also ends the one-shot, even though that shot has a clip of its own.
  s.setClip(nullptr);
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(heard().voicesOf(s), 0);
}

TEST_F(PlaybackClock, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  GameObject& go = GameObject::create("Ambience");
  // Deactivated before the source is added, so that it does not awake until the clip is set; play
  // on awake is left at its default.
  go.setActive(false);
  AudioSource& s = go.addComponent<AudioSource>();
  s.setClip(toneClip(1.0));
  go.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  frames(10);
  go.setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(log.count("cannot play while it is disabled"), 1);
}


// A device that disappears after its first frame.
class VanishingBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "test device"; }
  void render(std::span<const VoiceMix>) override { ++frames; }
  // Reports the loss from the first render call on, since the count grows with each call.
  bool deviceLost() const override { return frames > 0; }
  int frames = 0;
};

TEST_F(PlaybackClock, LostDeviceIsReportedOnceAndTheClockCarriesOn) {
  audio().setBackend(std::make_unique<VanishingBackend>());
  AudioSource& s = makeSource("Voice", toneClip(1.0));
  s.play();
  frames(30);
  // The audio system has replaced the lost device with the null backend.
  EXPECT_EQ(audio().backend().name(), "null");
  EXPECT_EQ(log.count("was lost"), 1);
  // The full 0.5 s was counted, so the switch cost the clock no time.
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
  frames(30);
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace ink::test
