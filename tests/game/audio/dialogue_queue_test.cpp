// Queued dialogue never overlaps and keeps request order; queued effects follow the previous effect's length.
#include <gmock/gmock.h>

#include "tests/game/audio/game_audio_fixture.hpp"

namespace {

class DialogueQueue : public GameAudioTest {
 protected:
  // Per line, the frames (counted from the requests) in which its source played.
  std::vector<std::vector<int>> playingFrames(std::vector<AudioObjectHandle>& lines, int count) {
    std::vector<std::vector<int>> out(lines.size());
    std::vector<AudioObject*> voices;
    for (auto& l : lines) voices.push_back(l.Get());
    for (int f = 1; f <= count; ++f) {
      frames(1);
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] && lines[i].Source()->isPlaying()) out[i].push_back(f);
    }
    return out;
  }
};

TEST_F(DialogueQueue, LinesRequestedTogetherPlayOneAfterAnotherInOrder) {
  // 0.5 s, 0.25 s and 0.1 s: 30, 15 and 6 audio frames; a source reads stopped after its last one.
  std::vector<AudioObjectHandle> lines = {audio->Play(tone(0.5), AudioObjectType::DIALOGUE, 0, true),
                                          audio->Play(tone(0.25), AudioObjectType::DIALOGUE, 0, true),
                                          audio->Play(tone(0.1), AudioObjectType::DIALOGUE, 0, true)};
  for (auto& l : lines) EXPECT_FALSE(l.Source()->isPlaying());
  EXPECT_EQ(audio->DialogueQueueLength(), 3u);
  auto played = playingFrames(lines, 80);
  ASSERT_EQ(played[0].size(), 29u);
  ASSERT_EQ(played[1].size(), 14u);
  ASSERT_EQ(played[2].size(), 5u);
  EXPECT_EQ(played[0].front(), 1) << "the first line starts on the first update";
  // A line ends in the audio frame after its last playing frame, its voice notices on the next update, and the
  // next line starts on the manager update after that.
  EXPECT_EQ(played[1].front(), played[0].back() + 3);
  EXPECT_EQ(played[2].front(), played[1].back() + 3);
}

TEST_F(DialogueQueue, AMissingLineDoesNotStallTheQueue) {
  CompletionCounter done;
  std::vector<AudioObjectHandle> lines = {audio->Play("Audio/DIA/Missing", AudioObjectType::DIALOGUE, 0, true),
                                          audio->Play(tone(0.1), AudioObjectType::DIALOGUE, 0, true)};
  lines[0].AddOnComplete(&done, &CompletionCounter::HandleVoiceOnComplete);
  auto played = playingFrames(lines, 20);
  EXPECT_EQ(done.count, 1);
  ASSERT_EQ(played[1].size(), 5u);
  EXPECT_EQ(played[1].front(), 3);
}

TEST_F(DialogueQueue, AClearedOrStoppedLineLeavesTheQueueAndFreesTheActiveSlot) {
  auto a = audio->Play(tone(1.0), AudioObjectType::DIALOGUE, 0, true);
  auto b = audio->Play(tone(1.0), AudioObjectType::DIALOGUE, 0, true);
  auto c = audio->Play(tone(0.1), AudioObjectType::DIALOGUE, 0, true);
  frames(1);
  EXPECT_EQ(audio->ActiveDialogue(), a.Get());
  b.Stop();  // queued: completes and leaves the queue
  a.Clear();  // active: silenced, the slot frees
  EXPECT_EQ(audio->ActiveDialogue(), nullptr);
  frames(1);
  EXPECT_EQ(audio->ActiveDialogue(), c.Get());
  EXPECT_TRUE(c.Source()->isPlaying());
}

TEST_F(DialogueQueue, QueuedEffectsWaitForThePreviousQueuedEffectsLength) {
  // 0.5 s effects at 60 fps: the timer reaches 0.5 s on the 30th update after the previous one started.
  auto a = audio->Play(tone(0.5), AudioObjectType::SOUND_EFFECT, 0, true);
  auto b = audio->Play(tone(0.5), AudioObjectType::SOUND_EFFECT, 0, true);
  frames(1);
  EXPECT_TRUE(a.Source()->isPlaying());
  EXPECT_FALSE(b.Source()->isPlaying());
  const int waited = framesUntil([&] { return b && b.Source()->isPlaying(); });
  EXPECT_NEAR(waited, 30, 1);
}

}  // namespace
