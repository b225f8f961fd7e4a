// Cassette players: the motor and pulse while a tape plays, the stop and the caller told half a second later.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "game/world/audio_log.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

class AudioLogTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    // The cassette player is a root with one child; the component's reference "#body" points at
    // that child, which is the part that pulses.
    ink::GameObject& root = build({{"name", "Cassette"},
                                   {"components", {{{"type", "AudioLog"}, {"m_CassettePlayer", {{"ref", "#body"}}}}}},
                                   {"children", {part("Body", {0, 0.1f, 0}, "body")}}},
                                  {1.0f, 0.8f, 2.0f});
    log = root.getComponent<AudioLog>();
    body = root.transform().child(0);
    // Two seconds of silence give the tape a known length for the timings below.
    tape = silence(2.0f);
  }
  void play() {
    // The callback records how often and when it ran, so tests can check both a late call and a
    // repeated one.
    log->Play(tape, [this] {
      ++calls;
      calledAt = now();
    });
  }
  std::size_t motors() const { return voices(AudioLog::RUN_CLIP).size(); }

  AudioLog* log = nullptr;
  ink::Transform* body = nullptr;
  ink::AssetPtr<ink::AudioClip> tape;
  int calls = 0;
  float calledAt = -1.0f;
};

TEST_F(AudioLogTest, TheMotorStopsWithTheTapeAndTheCallerHearsHalfASecondLater) {
  const float started = now();
  play();
  EXPECT_EQ(voices(AudioLog::TURN_ON_CLIP).size(), 1u);
  ASSERT_EQ(motors(), 1u);
  // A loop count of −1 keeps the motor running until it is stopped, so its end has to come from
  // the log and not from the clip.
  EXPECT_EQ(voices(AudioLog::RUN_CLIP)[0]->Loops, -1);
  AudioObject* voice = log->LogVoice().Get();
  ASSERT_NE(voice, nullptr);
  EXPECT_FLOAT_EQ(voice->Source->spatialBlend(), 1.0f) << "the tape is heard from the cassette player";
  EXPECT_LT(glm::distance(voice->WorldPosition(), body->position()), 1e-4f);
  // 13 steps are 0.26 s, far from the tape's end, when the body should be swollen.
  physicsSteps(13);
  EXPECT_GT(body->localScale().x, 1.0f) << "the body pulses while the tape runs";

  ASSERT_TRUE(runUntil([&] { return !log->IsPlaying(); }, 200));
  const float ended = now();
  EXPECT_NEAR(ended - started, 2.0f, 0.05f);
  EXPECT_EQ(motors(), 0u) << "the motor stops the moment the tape ends";
  EXPECT_EQ(voices(AudioLog::TURN_OFF_CLIP).size(), 1u);
  // The tape has ended but the caller must not know yet; its call is due half a second later.
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(runUntil([&] { return calls > 0; }, 100));
  EXPECT_NEAR(calledAt - ended, 0.5f, 0.03f) << "never earlier than half a second after the tape";
  EXPECT_NEAR(body->localScale().x, 1.0f, 1e-4f);
  // Another 1.2 s would expose a second call.
  physicsSteps(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioLogTest, DisposingMidTapeSilencesTapeAndMotorAndNeverCallsBack) {
  play();
  physicsSteps(20);
  // The voice is fetched before disposal so that it can still be asked afterwards whether it was
  // handed back.
  AudioObject* voice = log->LogVoice().Get();
  ASSERT_NE(voice, nullptr);
  log->Dispose();
  EXPECT_FALSE(voice->IsLent()) << "the tape's voice went back silent";
  EXPECT_EQ(motors(), 0u);
  // These 4 s reach well past the 2.5 s at which the callback would have been due.
  physicsSteps(200);
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioLogTest, PlayingAgainEndsTheRunningTapeAndLeavesOneMotor) {
  play();
  physicsSteps(20);
  int secondCalls = 0;
  log->Play(tape, [&] { ++secondCalls; });
  EXPECT_EQ(motors(), 1u) << "no motor left looping for ever, unheld";
  // The first tape would have called at 2.5 s and the second, started 0.4 s in, calls at about 2.9
  // s. By the time this wait ends, a stray first call would already have been counted.
  ASSERT_TRUE(runUntil([&] { return secondCalls > 0; }, 400));
  EXPECT_EQ(calls, 0) << "the replaced tape's caller is not called back";
  EXPECT_EQ(motors(), 0u);
}

TEST_F(AudioLogTest, ATapeByKeyPlaysTheClipAtThatPath) {
  log->Play("Audio/DIA/ChapterOne/AudioLogs/DIA_Cassette_Tape_01", [] {});
  ASSERT_TRUE(log->LogVoice().Clip());
  EXPECT_NE(log->LogVoice().Clip()->path().find("DIA_Cassette_Tape_01"), std::string::npos);
  EXPECT_GT(log->LogVoice().Clip()->length(), 10.0f);
}

}  // namespace
