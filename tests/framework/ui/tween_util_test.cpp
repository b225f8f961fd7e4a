/*
 * Runs the listener volume fade and the kill-all helper through engine frames, with a local
 * counter showing how often callbacks fire.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/tween/tween_module.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/ui/tween_util.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::UI {
namespace {

class TweenUtilTest : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ink::installAudioModule(*engine);
    ink::installTweenModule(*engine);
  }
};

TEST_F(TweenUtilTest, FadesTheListenerVolumeToItsEndInTheGivenTimeAndCallsBackOnce) {
  ink::AudioListener::setVolume(1.0f);
  int calls = 0;
  TweenUtil::DOAudioListenerVolume(0.0f, 1.0f, [&] { ++calls; });
  // Frame 30 falls inside the one-second fade, and 61 frames in total pass its end.
  frames(30);
  EXPECT_GT(ink::AudioListener::volume(), 0.0f);
  EXPECT_LT(ink::AudioListener::volume(), 1.0f);
  frames(31);
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), 0.0f);
  EXPECT_EQ(calls, 1);
  frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenUtilTest, AfterKillAllNoEarlierCallbackRuns) {
  int calls = 0;
  TweenUtil::DOAudioListenerVolume(0.0f, 0.5f, [&] { ++calls; });
  // The fade's completion and this delayed call share one counter, so a final 0 shows that both
  // were dropped.
  ink::tween::delayedCall(0.2f, [&] { ++calls; });
  frames(2);
  TweenUtil::KillAll();
  frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ink::tween::playingCount(), 0);
}

}  // namespace
}  // namespace QEL::UI
