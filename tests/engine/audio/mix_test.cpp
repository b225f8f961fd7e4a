// What the null backend hears: gains after roll-off and global volume, listener-relative directions, real voices.
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/attenuation.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ink::test {
namespace {

class AudioMix : public AudioTest {
 protected:
  // The loop keeps the voice alive however many frames a test runs; full spatial blend makes its
  // gain depend on distance alone, apart from volume.
  AudioSource& loop3d(const std::string& name, glm::vec3 position) {
    AudioSource& s = makeSource(name, toneClip(1.0), position);
    s.setLoop(true);
    s.setSpatialBlend(1.0f);
    s.play();
    return s;
  }
};

struct RolloffCase {
  AudioRolloffMode mode;
  float distance;
  float gain;
};

TEST_F(AudioMix, DistanceAttenuationFollowsTheRolloffCurve) {
  // With distances limited to 1 to 10, the logarithmic gain is 1 / distance, so 40 counts as 10
  // and gives 0.1. The linear gain is (10 - distance) / 9: 5.5 gives 4.5 / 9 = 0.5, and 10 or more
  // gives 0.
  const RolloffCase cases[] = {
      {AudioRolloffMode::Logarithmic, 0.5f, 1.0f},  {AudioRolloffMode::Logarithmic, 1.0f, 1.0f},
      {AudioRolloffMode::Logarithmic, 2.0f, 0.5f},  {AudioRolloffMode::Logarithmic, 4.0f, 0.25f},
      {AudioRolloffMode::Logarithmic, 10.0f, 0.1f}, {AudioRolloffMode::Logarithmic, 40.0f, 0.1f},
      {AudioRolloffMode::Linear, 0.5f, 1.0f},       {AudioRolloffMode::Linear, 1.0f, 1.0f},
      {AudioRolloffMode::Linear, 5.5f, 0.5f},       {AudioRolloffMode::Linear, 7.75f, 0.25f},
      {AudioRolloffMode::Linear, 10.0f, 0.0f},      {AudioRolloffMode::Linear, 40.0f, 0.0f},
  };
  listener->transform().setPosition({3, 1, -2});
  for (const RolloffCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.mode == AudioRolloffMode::Linear ? "linear " : "log ") << c.distance);
    // The offset (0, 0.6, 0.8) has length 1, so scaling it gives exactly the wanted distance. With
    // the listener away from the origin, a gain computed from the source's world position alone
    // would fail.
    AudioSource& s = loop3d("Drip", glm::vec3{3, 1, -2} + glm::vec3{0, 0.6f, 0.8f} * c.distance);
    s.setRolloffMode(c.mode);
    s.setMinDistance(1.0f);
    s.setMaxDistance(10.0f);
    frames(1);
    EXPECT_NEAR(heard().gainOf(s), c.gain, 1e-5f);
    EXPECT_NEAR(audio::rolloffGain(c.mode, c.distance, 1.0f, 10.0f), c.gain, 1e-6f);
    destroy(s.gameObject());
    // Lets the deferred destruction finish before the next case adds its own source.
    frames(1);
  }
}

TEST_F(AudioMix, SpatialBlendMixesFlatAndDistanceGain) {
  // At distance 4 the roll-off is 0.25, and the blend interpolates between 1 and that. For 0.5 it
  // is 0.8 × (0.5 + 0.5 × 0.25) = 0.5.
  for (auto [blend, gain] : {std::pair{0.0f, 0.8f}, std::pair{0.5f, 0.5f}, std::pair{1.0f, 0.2f}}) {
    SCOPED_TRACE(blend);
    AudioSource& s = loop3d("Step", {0, 0, 4});
    s.setVolume(0.8f);
    s.setSpatialBlend(blend);
    frames(1);
    EXPECT_NEAR(heard().gainOf(s), gain, 1e-5f);
    destroy(s.gameObject());
  }
}

TEST_F(AudioMix, GlobalListenerVolumeScalesEverythingAndClamps) {
  AudioSource& flat = makeSource("Music", toneClip(1.0));
  flat.setVolume(0.5f);
  flat.setLoop(true);
  flat.play();
  AudioSource& far = loop3d("Far", {0, 0, 2});
  // The global volume is held to 0 to 1, so 2 acts as 1 and -1 as 0. Both sources have a gain of
  // 0.5 before it, one from its own volume and the other from distance 2.
  for (auto [set, applied] : {std::pair{0.5f, 0.5f}, std::pair{2.0f, 1.0f}, std::pair{-1.0f, 0.0f}}) {
    SCOPED_TRACE(set);
    AudioListener::setVolume(set);
    EXPECT_EQ(AudioListener::volume(), applied);
    frames(1);
    EXPECT_NEAR(heard().gainOf(flat), 0.5f * applied, 1e-6f);
    EXPECT_NEAR(heard().gainOf(far), 0.5f * applied, 1e-6f);
  }
}

TEST_F(AudioMix, MuteSilencesWithoutStoppingTheClock) {
  AudioSource& s = makeSource("Radio", toneClip(1.0));
  s.setMute(true);
  s.play();
  frames(30);
  EXPECT_EQ(heard().gainOf(s), 0.0f);
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
}

TEST_F(AudioMix, DirectionIsInTheListenersSpace) {
  AudioSource& s = loop3d("Whisper", {5, 0, 0});
  frames(1);
  ASSERT_EQ(heard().heard().size(), 1u);
  EXPECT_NEAR(heard().heard()[0].direction.x, 1.0f, 1e-5f) << "to the right";
  // Turning 90 degrees about y carries the listener's forward axis +z onto world +x, where the
  // source is, so the direction becomes +z in its space.
  listener->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 1, 0}));
  frames(1);
  EXPECT_NEAR(heard().heard()[0].direction.z, 1.0f, 1e-5f) << "straight ahead once the listener turns right";
  EXPECT_EQ(heard().heard()[0].source, &s);
}

TEST_F(AudioMix, VoicesPastTheLimitGoVirtualKeepTheirPositionAndComeBack) {
  std::vector<AudioSource*> crowd;
  for (int i = 0; i < AudioSystem::kDefaultRealVoices; ++i) {
    crowd.push_back(&makeSource("Crowd" + std::to_string(i), toneClip(2.0)));
    crowd.back()->play();
  }
  // The crowd has already filled the limit. Minor loses by its priority number, where higher means
  // less important, and Quiet loses to equals by loudness. Vital, with priority 0, takes a voice
  // despite its volume of 0.05 and so pushes out the last of the crowd.
  AudioSource& minor = makeSource("Minor", toneClip(2.0));
  minor.setPriority(200);
  minor.play();
  AudioSource& quiet = makeSource("Quiet", toneClip(2.0));
  quiet.setVolume(0.1f);
  quiet.play();
  AudioSource& vital = makeSource("Vital", toneClip(2.0));
  vital.setPriority(0);
  vital.setVolume(0.05f);
  vital.play();
  frames(30);
  EXPECT_GT(heard().gainOf(vital), 0.0f) << "priority beats loudness";
  EXPECT_EQ(heard().gainOf(minor), 0.0f);
  EXPECT_EQ(heard().gainOf(*crowd.back()), 0.0f) << "the newest of equals lost out";
  int real = 0;
  // A slot of 0 or more marks a real voice; virtual ones are still in the list with a negative
  // slot.
  for (const VoiceMix& v : heard().heard()) real += v.slot >= 0;
  EXPECT_EQ(real, AudioSystem::kDefaultRealVoices);
  EXPECT_NEAR(minor.time(), 0.5f, 1e-4f) << "virtual voices keep time";
  EXPECT_TRUE(minor.isPlaying());

  // Three voices are virtual at this point: Minor, Quiet and the last of the crowd. Stopping three
  // real ones makes room for exactly those.
  for (int i = 0; i < 3; ++i) crowd[i]->stop();
  frames(30);
  EXPECT_GT(heard().gainOf(minor), 0.0f) << "back once voices free up";
  EXPECT_GT(heard().gainOf(quiet), 0.0f);
  EXPECT_NEAR(minor.time(), 1.0f, 1e-4f);
  for (const VoiceMix& v : heard().heard()) {
    if (v.source == &minor) {
      // Positions are in sample frames: 60 engine frames are 1 s, which is 8000 at the clip's 8000
      // Hz.
      EXPECT_NEAR(v.position, 8000.0, 1e-3);
    }
  }
}

TEST_F(AudioMix, RealVoicesKeepTheirSlotWhileOthersComeAndGo) {
  audio().setRealVoiceLimit(2);
  AudioSource& a = makeSource("A", toneClip(2.0));
  AudioSource& b = makeSource("B", toneClip(2.0));
  a.play();
  b.play();
  frames(1);
  auto slotOf = [&](const AudioSource& s) {
    for (const VoiceMix& v : heard().heard())
      if (v.source == &s) return v.slot;
    // Distinguishes a source with no voice at all from one found in the list.
    return -2;
  };
  const int slotB = slotOf(b);
  a.stop();
  AudioSource& c = makeSource("C", toneClip(2.0));
  c.play();
  frames(1);
  // With a limit of 2, C has to take the slot A gave up, while B must not be renumbered.
  EXPECT_EQ(slotOf(b), slotB);
  EXPECT_GE(slotOf(c), 0);
  EXPECT_NE(slotOf(c), slotB);
}

}  // namespace
}  // namespace ink::test
