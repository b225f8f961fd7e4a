// Which listener places sound, and the warnings when there is not exactly one.
#include "tests/engine/audio/audio_fixture.hpp"

namespace ink::test {
namespace {

class Listeners : public AudioTest {
 protected:
  AudioSource& nearSource() {
    // Two units from the listener at the origin, so the default roll-off gives 1/2, the 0.5
    // expected below.
    AudioSource& s = makeSource("Bell", toneClip(1.0), {0, 0, 2});
    s.setSpatialBlend(1.0f);
    s.setMaxDistance(100.0f);
    s.setLoop(true);
    s.play();
    return s;
  }
};

TEST_F(Listeners, NoEnabledListenerMeansSilenceAndOneWarning) {
  AudioSource& s = nearSource();
  listener->setEnabled(false);
  // Ten frames rather than one, to show that the warning is not repeated per frame.
  frames(10);
  EXPECT_EQ(heard().gainOf(s), 0.0f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(log.count("No AudioListener is enabled"), 1);
  listener->setEnabled(true);
  frames(1);
  EXPECT_FLOAT_EQ(heard().gainOf(s), 0.5f);
}

TEST_F(Listeners, MostRecentlyEnabledListenerPlacesSoundAndTwoWarnOnce) {
  AudioSource& s = nearSource();
  GameObject& far = GameObject::create("Credits");
  far.transform().setPosition({0, 0, 10});
  AudioListener& second = far.addComponent<AudioListener>();
  frames(1);
  // The new listener stands at z = 10, 8 units from the bell, hence 1/8 instead of 1/2.
  EXPECT_FLOAT_EQ(heard().gainOf(s), 1.0f / 8.0f);
  EXPECT_EQ(audio().activeListener(), &second);

  second.setEnabled(false);
  frames(1);
  EXPECT_FLOAT_EQ(heard().gainOf(s), 0.5f) << "falls back to the one still enabled";

  second.setEnabled(true);
  listener->setEnabled(false);
  // Switching this listener off and on makes it the most recently enabled one, although the second
  // was added later.
  listener->setEnabled(true);
  frames(1);
  EXPECT_EQ(audio().activeListener(), listener);
  EXPECT_FLOAT_EQ(heard().gainOf(s), 0.5f);
  EXPECT_EQ(log.count("enabled AudioListeners"), 1);
  // Two listeners were enabled together twice in this test, yet one warning in total is logged.
  EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(Listeners, DestroyedListenerStopsPlacingSound) {
  AudioSource& s = nearSource();
  GameObject& other = GameObject::create("Chapter");
  other.transform().setPosition({0, 0, 10});
  other.addComponent<AudioListener>();
  destroy(other);
  // Destruction waits for the end of the frame, so the second frame is the one certain to be mixed
  // without the other listener.
  frames(2);
  EXPECT_EQ(audio().activeListener(), listener);
  EXPECT_FLOAT_EQ(heard().gainOf(s), 0.5f);
}

}  // namespace
}  // namespace ink::test
