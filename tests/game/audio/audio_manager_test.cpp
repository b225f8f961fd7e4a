// Voices lent and returned, completion exactly once, play counts, missing clips, fades, joining clips, clearing.
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/game/audio/game_audio_fixture.hpp"

namespace {

// Adds nothing to the shared fixture. The empty subclass is there because TEST_F takes the suite
// name from the class.
class AudioManagerTest : public GameAudioTest {};

TEST_F(AudioManagerTest, CreateBuildsThePersistentRootWithItsListenerAndCategories) {
  ink::GameObject& root = audio->AudioManagerParent->gameObject();
  EXPECT_EQ(root.name(), "[Audio Manager]");
  EXPECT_EQ(root.scene(), engine->world().persistentScene());
  ASSERT_NE(audio->Listener, nullptr);
  EXPECT_TRUE(audio->Listener->isActiveAndEnabled());
  std::vector<std::string> children;
  for (ink::Transform* c : root.transform().children()) children.push_back(c->gameObject().name());
  // ElementsAre compares position by position, so adding, renaming or reordering a child object
  // fails here as well as removing one.
  EXPECT_THAT(children, testing::ElementsAre("[Pooled Audio Objects]", "[Ambience]", "[Sound Effects]", "[Music]",
                                             "[Dialogue]"));
  audio->ListenerSetActive(false);
  EXPECT_FALSE(audio->Listener->isActiveAndEnabled());
}

// A handle stands for one lending, not for the voice. `first` has to stay dead even while the same
// AudioObject is lent again as `second`.
TEST_F(AudioManagerTest, ACompletedVoiceIsTheNextRequestsAndItsOldHandleIsDead) {
  auto clip = tone(0.1);
  AudioObjectHandle first = audio->Play(clip);
  AudioObject* voice = first.Get();
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->sceneObject().name(), "[POOLED AUDIO OBJECT]");
  EXPECT_EQ(voice->sceneObject().scene(), engine->world().persistentScene());
  EXPECT_TRUE(first.Source()->isPlaying());
  framesUntil([&] { return !first; });
  // The loop above stops as soon as the handle goes dead. One more frame gives the voice time to
  // reach the pool before it is counted.
  frames(1);
  EXPECT_EQ(audio->PoolSize(), 1u);

  AudioObjectHandle second = audio->Play(clip);
  EXPECT_EQ(second.Get(), voice) << "the pool is last in, first out";
  EXPECT_EQ(audio->PoolSize(), 0u);
  // The first holder keeps calling: nothing reaches the voice's new user.
  CompletionCounter late;
  // These calls go through the dead handle while the same voice sounds for `second`. A leak would
  // show as a volume of 0.1, a stopped source or a count in `late`.
  first.SetVolume(0.1f);
  first.AddOnComplete(&late, &CompletionCounter::HandleVoiceOnComplete);
  first.Stop();
  first.Clear();
  EXPECT_EQ(first.Source(), nullptr);
  EXPECT_TRUE(second.Source()->isPlaying());
  EXPECT_FLOAT_EQ(second.Source()->volume(), 1.0f);
  // The second voice has to finish before the count means anything, because a handler wrongly
  // attached to it would fire at its completion.
  framesUntil([&] { return !second; });
  EXPECT_EQ(late.count, 0);
}

// A chain (the next line, the death sound's reload) plays from inside a completion: it gets a voice of its own.
TEST_F(AudioManagerTest, APlayFromInsideACompletionGetsAnotherWorkingVoice) {
  struct Chain {
    AudioManager* audio;
    ink::AssetPtr<ink::AudioClip> next;
    AudioObjectHandle first, second;
    // The first handle must still recognise its voice here, so a handle stays valid while its
    // completion is being raised.
    void HandleFirstOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
      EXPECT_TRUE(first.Is(sender));
      second = audio->Play(next);
    }
  } chain{audio, tone(0.1), {}, {}};
  chain.first = audio->Play(tone(0.1));
  chain.first.AddOnComplete(&chain, &Chain::HandleFirstOnComplete);
  AudioObject* firstVoice = chain.first.Get();
  // Stops in the frame in which the handler made its request. The second clip has 6 audio frames
  // (0.1 s at 60 per second), so it is still sounding after the three frames below.
  framesUntil([&] { return chain.second.IsValid(); });
  EXPECT_NE(chain.second.Get(), firstVoice);
  EXPECT_TRUE(chain.second.Source()->isPlaying());
  frames(3);
  EXPECT_TRUE(chain.second.Source()->isPlaying()) << "returning the first voice does not touch the second";
}

TEST_F(AudioManagerTest, TwoRequestsAtOnceGetTwoVoicesAndThePoolKeepsBoth) {
  auto clip = tone(0.05);
  AudioObjectHandle a = audio->Play(clip), b = audio->Play(clip);
  EXPECT_NE(a.Get(), b.Get());
  // 0.05 s is 3 audio frames, so ten frames are enough for both voices to finish and go back.
  frames(10);
  EXPECT_EQ(audio->PoolSize(), 2u);
}

// `loops` is the argument given to Play and `plays` is how often the clip should then sound. The
// argument counts total plays, not repeats: 0 and 1 both give one play, 2 gives two.
struct LoopsCase {
  int loops;
  int plays;
};

TEST_F(AudioManagerTest, PlayCountsCompleteOnceAfterTheLastPlay) {
  // A 0.25 s clip sounds for 15 audio frames; each end is noticed by the next frame's update, which restarts it.
  for (LoopsCase c : {LoopsCase{0, 1}, LoopsCase{1, 1}, LoopsCase{2, 2}, LoopsCase{3, 3}}) {
    SCOPED_TRACE(c.loops);
    CompletionCounter done;
    AudioObjectHandle voice = audio->Play(tone(0.25), AudioObjectType::SOUND_EFFECT, c.loops);
    voice.AddOnComplete(&done, &CompletionCounter::HandleVoiceOnComplete);
    // Play has already started the source, so the first play is counted up front. After that, each
    // change from stopped to playing counts as a restart.
    int starts = 1;
    bool wasPlaying = true;
    const int ran = framesUntil([&] {
      // Source() is null once the handle is dead, so the pointer is tested before it is used.
      ink::AudioSource* s = voice.Source();
      const bool playing = s && s->isPlaying();
      if (playing && !wasPlaying) ++starts;
      wasPlaying = playing;
      return done.count > 0;
    });
    EXPECT_EQ(starts, c.plays);
    // Gives 16 frames for one play, 31 for two and 46 for three. The extra frame is the update
    // that notices the last end.
    EXPECT_EQ(ran, 1 + 15 * c.plays);
    // Keeps running after the completion so that a second one would be counted.
    frames(30);
    EXPECT_EQ(done.count, 1);
  }
}

TEST_F(AudioManagerTest, AnEndlessLoopCompletesOnlyWhenStoppedAndNeverWhenCleared) {
  CompletionCounter stopped, cleared;
  AudioObjectHandle a = audio->Play(tone(0.1), AudioObjectType::AMBIENCE, -1);
  AudioObjectHandle b = audio->Play(tone(0.1), AudioObjectType::MUSIC, -1);
  a.AddOnComplete(&stopped, &CompletionCounter::HandleVoiceOnComplete);
  b.AddOnComplete(&cleared, &CompletionCounter::HandleVoiceOnComplete);
  // 120 frames are 2 s, some twenty lengths of the 0.1 s clip, so a voice that treated -1 as a
  // finite count would have completed by now.
  frames(120);
  EXPECT_EQ(stopped.count + cleared.count, 0);
  EXPECT_TRUE(a && b);
  // Stop ends a voice through its completion event, while Clear takes it back without raising one.
  // After Clear the handle is dead at once, with no frame in between.
  a.Stop();
  b.Clear();
  EXPECT_FALSE(b);
  frames(5);
  EXPECT_EQ(stopped.count, 1);
  EXPECT_EQ(cleared.count, 0);
  EXPECT_EQ(audio->PoolSize(), 2u) << "a cleared voice goes back to the pool too";
}

TEST_F(AudioManagerTest, AMissingClipCompletesOnTheNextFrameAndIsLoggedOnce) {
  CompletionCounter done;
  AudioObjectHandle voice = audio->Play("Audio/SFX/Nowhere", AudioObjectType::SOUND_EFFECT);
  ASSERT_TRUE(voice);
  voice.AddOnComplete(&done, &CompletionCounter::HandleVoiceOnComplete);
  EXPECT_EQ(voice.Get()->Clip, nullptr);
  // The handler is attached after Play returns. A completion raised inside Play would be over
  // before the caller could listen for it.
  EXPECT_EQ(done.count, 0) << "not in the frame of the request";
  frames(1);
  EXPECT_EQ(done.count, 1);
  // A second request for the same missing key must not add a second log line; the loop below
  // counts over the entire log.
  audio->Play("Audio/SFX/Nowhere");
  frames(3);
  int mentions = 0;
  for (const auto& line : log.entries())
    if (line.text.find("Audio/SFX/Nowhere") != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1);
}

TEST_F(AudioManagerTest, AClipByKeyIsLoadedOnceAndPlays) {
  writeToneFile("Audio/SFX/Door/Open_01", 0.2);
  AudioObjectHandle a = audio->Play("Audio/SFX/Door/Open_01");
  ASSERT_TRUE(a);
  ASSERT_NE(a.Clip(), nullptr);
  EXPECT_NEAR(a.Clip()->length(), 0.2f, 1e-3);
  // Comparing the pointers shows that the second request got the very clip loaded for the first,
  // not an equal copy.
  EXPECT_EQ(a.Clip(), audio->Play("Audio/SFX/Door/Open_01").Clip());
}

TEST_F(AudioManagerTest, APausedVoiceIsNotFinishedAndResumesWhereItWas) {
  CompletionCounter done;
  AudioObjectHandle voice = audio->Play(tone(0.5));
  voice.AddOnComplete(&done, &CompletionCounter::HandleVoiceOnComplete);
  // 15 frames are 0.25 s, half of the clip. The pause then lasts 100 frames, longer than the 30
  // the entire clip needs, so a pause mistaken for an end would show up in the count.
  frames(15);
  voice.Pause();
  frames(100);
  EXPECT_EQ(done.count, 0);
  EXPECT_NEAR(voice.Source()->time(), 0.25f, 1e-3);
  voice.Resume();
  EXPECT_EQ(framesUntil([&] { return done.count > 0; }), 16) << "the remaining 15 audio frames, noticed a frame later";
}

TEST_F(AudioManagerTest, MusicAskedToQueuePlaysAtOnce) {
  // The last argument asks for queuing, but music does not queue: the source is already playing
  // before a frame has run.
  AudioObjectHandle music = audio->Play(tone(0.5), AudioObjectType::MUSIC, -1, true);
  EXPECT_FALSE(music.Get()->IsQueued);
  EXPECT_TRUE(music.Source()->isPlaying());
}

TEST_F(AudioManagerTest, FadeOutSilencesThenCompletesOnce) {
  CompletionCounter done;
  AudioObjectHandle voice = audio->Play(tone(0.5), AudioObjectType::MUSIC, -1);
  voice.AddOnComplete(&done, &CompletionCounter::HandleVoiceOnComplete);
  voice.FadeOut(1.0f);
  // Half of the one-second fade. Out-quad has covered 1 - (1 - 0.5)^2 = 0.75 of the way by then,
  // which leaves a volume near 0.25.
  frames(30);
  const float half = voice.Source()->volume();
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 0.5f) << "out-quad is past half way at half time";
  // 62 frames in all, just past the 60 of the fade. The clip loops endlessly, so the completion
  // can come from the fade alone.
  frames(32);
  EXPECT_EQ(done.count, 1);
  frames(60);
  EXPECT_EQ(done.count, 1);
}

TEST_F(AudioManagerTest, AFadeThatOutlivesItsVoiceNeverReachesTheNextUser) {
  auto clip = tone(0.1);
  bool fadeDone = false;
  AudioObjectHandle first = audio->Play(clip);
  // The fade lasts 2 s and the clip 0.1 s, so the voice is returned and lent again with most of
  // the fade still to run.
  first.FadeVolume(0.0f, 2.0f, [&] { fadeDone = true; });
  framesUntil([&] { return !first; });
  frames(1);
  AudioObjectHandle second = audio->Play(clip, AudioObjectType::SOUND_EFFECT, -1);
  // 150 frames are 2.5 s, past the time the old fade would have ended. The second voice loops so
  // that its source can still be read then.
  frames(150);
  EXPECT_FLOAT_EQ(second.Source()->volume(), 1.0f);
  EXPECT_FALSE(fadeDone);
}

TEST_F(AudioManagerTest, ClearAllReturnsQueuedVoicesAndLeavesPlayingOnes) {
  AudioObjectHandle music = audio->Play(tone(0.2), AudioObjectType::MUSIC, -1);
  AudioObjectHandle line1 = audio->Play(tone(1.0), AudioObjectType::DIALOGUE, 0, true);
  AudioObjectHandle line2 = audio->Play(tone(1.0), AudioObjectType::DIALOGUE, 0, true);
  AudioObjectHandle effect = audio->Play(tone(1.0), AudioObjectType::SOUND_EFFECT, 0, true);
  frames(1);  // line1 and the effect start; line2 waits
  audio->ClearAll();
  EXPECT_TRUE(music && music.Source()->isPlaying());
  EXPECT_FALSE(line2);
  EXPECT_EQ(audio->DialogueQueueLength(), 0u);
  // The one voice in the pool is line2's. The music, line1 and the effect had started, so they
  // stay lent.
  EXPECT_EQ(audio->PoolSize(), 1u);
  frames(120);
  EXPECT_TRUE(music.Source()->isPlaying());
}

TEST_F(AudioManagerTest, CombineJoinsMonoClipsEndToEnd) {
  EXPECT_EQ(AudioManager::Combine({}), nullptr);
  // Null entries are skipped, and when no clip is left the result is null rather than an empty
  // clip.
  EXPECT_EQ(AudioManager::Combine({nullptr, nullptr}), nullptr);
  auto a = ink::AudioClip::create("a", 1000, 1, 22050);
  auto b = ink::AudioClip::create("b", 500, 1, 22050);
  std::vector<float> ones(500, 1.0f);
  b->setData(ones, 0);
  auto joined = AudioManager::Combine({a, nullptr, b});
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->name(), "Combine");
  EXPECT_EQ(joined->samples(), 1500);
  EXPECT_EQ(joined->channels(), 1);
  EXPECT_EQ(joined->frequency(), 22050);
  // Clip a is never given data and reads as silence. Its 1000 samples end at index 999, so the
  // first 1.0 of b must sit at index 1000.
  EXPECT_FLOAT_EQ(joined->pcm()[999], 0.0f);
  EXPECT_FLOAT_EQ(joined->pcm()[1000], 1.0f);
}

TEST_F(AudioManagerTest, DisposingTheManagerDisposesEveryVoice) {
  AudioObjectHandle playing = audio->Play(tone(1.0), AudioObjectType::MUSIC, -1);
  audio->Play(tone(0.05));
  // Lets the 0.05 s voice finish, so that Dispose meets one lent voice and one idle in the pool.
  frames(10);
  audio->Dispose();
  frames(1);
  EXPECT_TRUE(engine->world().findObjectsOfType<AudioObject>(true).empty());
  EXPECT_EQ(GameManager::Instance().AudioManager.get(), nullptr);
  EXPECT_FALSE(playing);
}

}  // namespace
