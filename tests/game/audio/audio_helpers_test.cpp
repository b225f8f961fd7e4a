// The props that sound by themselves: interval squirts, a buzz that follows its light, a prop that pulses.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/render_module.hpp"
#include "game/audio/audio_player.hpp"
#include "game/audio/light_flicker_audio.hpp"
#include "game/audio/loop_audio.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/game/audio/game_audio_fixture.hpp"

namespace {

// Adds a way to time when a clip starts, by watching the lent voices frame by frame.
class AudioHelpers : public GameAudioTest {
 protected:
  // Times (scaled seconds) at which voices of `clipName` were first seen lent, over `seconds` of frames.
  std::vector<float> startsOf(const std::string& clipKey, float seconds, std::function<void(float)> each = {}) {
    auto clip = GameManager::Instance().GetAudioClip(clipKey);
    std::vector<float> out;
    // A voice is remembered together with its number, so an AudioObject that is lent again under a
    // new number counts as another start.
    std::vector<std::pair<AudioObject*, uint32_t>> seen;
    // Frames are counted at 60 a second, so 1.5 seconds is 90 frames. Rounding avoids losing one
    // when the product falls just under a whole number.
    const int count = static_cast<int>(std::lround(seconds * 60));
    for (int f = 0; f < count; ++f) {
      frames(1);
      for (auto v : lentVoices())
        if (v.first->Clip == clip && std::find(seen.begin(), seen.end(), v) == seen.end()) {
          seen.push_back(v);
          out.push_back(engine->time().time());
        }
      // Runs after the voices have been looked at, so what it changes shows from the next frame
      // on.
      if (each) each(engine->time().time());
    }
    return out;
  }
};

// One interval, the time at which the prop is switched off, and the start times expected, counted
// from activation. With a delay of 2 and a switch-off at 7, starts are due at 2, 4 and 6.
struct IntervalCase {
  float delay;
  float disableAt;
  std::vector<float> expected;
};

TEST_F(AudioHelpers, LoopAudioSquirtsAtItsIntervalWhileEnabled) {
  useShippedClip(LoopAudio::CLIP_KEY);
  for (const IntervalCase& c : {IntervalCase{2.0f, 7.0f, {2, 4, 6}}, IntervalCase{0.5f, 1.8f, {0.5f, 1.0f, 1.5f}},
                                IntervalCase{1.0f, 3.5f, {1, 2, 3}}}) {
    SCOPED_TRACE(c.delay);
    ink::GameObject& pipe = ink::GameObject::create("Pipe");
    pipe.transform().setPosition({0, 1, 3});
    // Kept inactive while the component is added and its delay set, so that the first interval
    // already runs with the case's value.
    pipe.setActive(false);
    LoopAudio& loop = pipe.addComponent<LoopAudio>();
    loop.delay = c.delay;
    const float start = engine->time().time();
    pipe.setActive(true);
    // Watching goes on for 3 seconds after the switch-off. In the first case that reaches 10
    // seconds, so a squirt wrongly made at 8 would be caught.
    const auto starts = startsOf(LoopAudio::CLIP_KEY, c.disableAt + 3, [&](float now) {
      if (pipe.activeSelf() && now - start >= c.disableAt) pipe.setActive(false);
    });
    ASSERT_EQ(starts.size(), c.expected.size());
    // A start is noticed at the end of a frame, so it may be off by one frame, plus a little for
    // rounding.
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - start, c.expected[i], 1.0 / 60 + 1e-3);
    ink::destroy(pipe);
    frames(1);
  }
}

TEST_F(AudioHelpers, LoopAudioReenabledWaitsAFullInterval) {
  useShippedClip(LoopAudio::CLIP_KEY);
  ink::GameObject& pipe = ink::GameObject::create("Pipe");
  pipe.setActive(false);
  pipe.addComponent<LoopAudio>().delay = 1.0f;
  pipe.setActive(true);
  // 50 frames are about 0.83 seconds, just short of the interval. If that time survived the
  // toggle, squirts would come about 0.17 and 1.17 seconds after it, giving two starts instead of
  // one at 1 second.
  frames(50);
  pipe.setActive(false);
  pipe.setActive(true);
  const float start = engine->time().time();
  const auto starts = startsOf(LoopAudio::CLIP_KEY, 1.5f);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0] - start, 1.0f, 1.0 / 60 + 1e-3);
}

TEST_F(AudioHelpers, TheBuzzFollowsItsLightAndRestartsFromTheBeginning) {
  ink::installRenderModule(*engine);
  useShippedClip(LightFlickerAudio::CLIP_KEY);
  // The component's light reference names the prefab's own object, which also carries the Light,
  // so switching that light drives the buzz.
  writeContent("Props/FlickerLamp.prefab", R"({"name": "FlickerLamp", "position": [2, 3, 0],
    "components": [{"type": "Light"}, {"type": "LightFlickerAudio", "m_FlickeringLight": {"ref": "FlickerLamp"}}]})");
  ink::GameObject* lampObject = GameManager::Instance().AssetManager->CreateAsset("Props/FlickerLamp");
  ASSERT_NE(lampObject, nullptr);
  ink::Light& light = *lampObject->getComponent<ink::Light>();
  frames(1);
  auto buzz = lentVoices();
  ASSERT_EQ(buzz.size(), 1u);
  AudioObject& voice = *buzz[0].first;
  EXPECT_EQ(voice.Loops, -1);
  EXPECT_EQ(voice.WorldPosition(), glm::vec3(2, 3, 0));
  frames(20);
  EXPECT_TRUE(voice.Source->isPlaying());
  light.setEnabled(false);
  frames(1);
  EXPECT_TRUE(lentVoices().empty()) << "switched off: the buzz is cleared within a frame";
  light.setEnabled(true);
  frames(1);
  buzz = lentVoices();
  ASSERT_EQ(buzz.size(), 1u);
  // The limit is slightly more than one frame (about 0.017 seconds), so the new buzz must have
  // begun at the start of the clip.
  EXPECT_LT(buzz[0].first->Source->time(), 0.02f);
  frames(60);
  EXPECT_EQ(lentVoices().size(), 1u) << "one buzz, looping";
  ink::destroy(*lampObject);
  frames(1);
  EXPECT_TRUE(lentVoices().empty());
}

// Adds a radio prop whose scaled part is a separate child, so the pulse can be read from Body.
class AudioPlayerTest : public AudioHelpers {
 protected:
  AudioPlayer& radio(bool animate) {
    // The clip lasts half a second, about 30 frames, and the frame counts in the tests below are
    // chosen around that length.
    writeToneFile("Audio/SFX/Radio", 0.5);
    writeContent("Props/Radio.prefab", std::string(R"({"name": "Radio", "position": [1, 0, 1],
      "components": [{"type": "AudioPlayer", "m_AudioPlayer": {"ref": "Radio/Body"},
                      "m_AudioClip": "Audio/SFX/Radio", "m_EnableAnimation": )") +
                                          (animate ? "true" : "false") + R"(}],
      "children": [{"name": "Body"}]})");
    return *GameManager::Instance().AssetManager->CreateAsset<AudioPlayer>("Props/Radio");
  }
};

TEST_F(AudioPlayerTest, UsingItPlaysItsClipWhereItStandsAndPulsesWhileTheClipLasts) {
  AudioPlayer& player = radio(true);
  ink::Transform& body = *player.transform().find("Body");
  int used = 0;
  // A minimal listener that counts how often the event is raised; it must outlive the interaction,
  // so it lives in the test's own scope.
  struct Counter {
    int* n;
    void HandleRadioOnInteracted(Interactable&, const QEL::Core::EventArgs&) { ++*n; }
  } counter{&used};
  player.OnInteracted.Add(&counter, &Counter::HandleRadioOnInteracted);
  frames(1);
  player.Interact();
  EXPECT_EQ(used, 1);
  auto voices = lentVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].first->WorldPosition(), glm::vec3(1, 0, 1));
  float largest = 1;
  // These 25 frames lie within the clip. The scale may not pass 1.01 in any of them, and the peak
  // must come close to it, so a pulse that never happens fails as well.
  for (int f = 0; f < 25; ++f) {
    frames(1);
    largest = std::max(largest, body.localScale().x);
    EXPECT_LE(body.localScale().x, 1.01f + 1e-5f);
  }
  EXPECT_NEAR(largest, 1.01f, 1e-3);
  // Brings the total to 31 frames, just past the clip's end.
  frames(6);
  EXPECT_FLOAT_EQ(body.localScale().x, 1.0f) << "the pulse ends after the clip's length";
  // Another 12 frames confirm that the pulse doesn't start again.
  frames(12);
  EXPECT_FLOAT_EQ(body.localScale().x, 1.0f);
}

TEST_F(AudioPlayerTest, WithoutAnimationItOnlyPlays) {
  AudioPlayer& player = radio(false);
  ink::Transform& body = *player.transform().find("Body");
  frames(1);
  player.Interact();
  player.Interact();
  EXPECT_EQ(lentVoices().size(), 2u) << "a second use starts another copy";
  // Still inside the clip's 30 frames, when a radio with animation would be pulsing.
  frames(20);
  EXPECT_FLOAT_EQ(body.localScale().x, 1.0f);
}

}  // namespace
