/*
 * Drives the subtitle overlay through the hub and checks on a stepped clock when text appears,
 * fades and leaves. ShowDialogue starts a voice and queues the subtitle of its record, while
 * ShowSubtitles queues text alone. Queued text reaches the label only on a later step, so the
 * tests request, step and then read the label's text and alpha. The overlay comes into being with
 * the first line queued, and the hub has none before that.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hud/dialogue_data_vo.hpp"
#include "game/hud/main_subtitles_controller.hpp"
#include "tests/game/hud/hud_fixture.hpp"

namespace {

class Subtitles : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    hub().PlayerSettings->Subtitles = true;
  }
  MainSubtitlesController* overlay() { return hub().Subtitles(); }
  // Dereferences the overlay unchecked, so a line must have been queued before this or alpha() is
  // called.
  ink::ui::Text& label() { return *overlay()->m_SubtitleText; }
  float alpha() { return label().color().a; }
  // Steps until the label shows `text`; the time that took from `start`, or a large value when it never did.
  float timeUntilShown(const std::string& text, float start, float limit = 6.0f) {
    // The limit counts from `start`, not from this call. Each round steps before it looks, so even
    // text already on the label costs one step.
    while (now() - start < limit) {
      step();
      if (label().text() == text) return now() - start;
    }
    // Large enough to fail the upper bounds and EXPECT_NEAR checks of the callers.
    return 1e9f;
  }
};

TEST_F(Subtitles, ALineLastsItsClipLengthOverThePitchAndItsVoiceTakesTheRecordsSoundValues) {
  // A 1.9 s tone at pitch 0.95 plays for 1.9 / 0.95 = 2.0 s, the duration expected below.
  auto line = DialogueDataVO::Create(tone(1.9), "Somebody left the lights on.", false, 0.95f, 138, 0.7f);
  AudioObjectHandle voice = hub().ShowDialogue(line);
  ASSERT_TRUE(voice.IsValid());
  EXPECT_FLOAT_EQ(voice.Source()->pitch(), 0.95f);
  EXPECT_EQ(voice.Source()->priority(), 138);
  EXPECT_FLOAT_EQ(voice.Source()->volume(), 0.7f);
  EXPECT_NEAR(line->Subtitles->Duration, 2.0f, 1e-4f);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(shownIn<MainSubtitlesController>("SUBTITLES").size(), 1u);
  // The line is still waiting: the overlay exists, but its label is filled by the next step.
  EXPECT_EQ(label().text(), "");
  EXPECT_FLOAT_EQ(alpha(), 0.0f);

  const float start = now();
  step();
  EXPECT_EQ(label().text(), "Somebody left the lights on.");
  runTo(start, 0.55f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-3f);
  // Just inside the 2.0 s duration the text is still opaque. The fade-out follows the duration, so
  // 2.3 s falls within it and 2.6 s after it.
  runTo(start, 1.95f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  runTo(start, 2.3f);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f);
  runTo(start, 2.6f);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_EQ(label().text(), "");
}

struct Span {
  const char* name;
  bool trimmed;
  // Seconds from the text's first frame to the emptied label: 2.0 + 0.5 of fade when untrimmed,
  // 2.0 in all when trimmed.
  float visible;
};

class SubtitleSpan : public Subtitles, public ::testing::WithParamInterface<Span> {};

// From the frame it is taken until its fade has ended and the label is emptied.
TEST_P(SubtitleSpan, ALoneTwoSecondSubtitleStaysForItsDurationPlusTheFadeUnlessTrimmed) {
  hub().ShowSubtitles("Keep moving.", 2.0f, GetParam().trimmed);
  step();
  ASSERT_EQ(label().text(), "Keep moving.");
  const float shown = now();
  while (label().text() == "Keep moving." && now() - shown < 5.0f) step();
  EXPECT_NEAR(now() - shown, GetParam().visible, 2 * kStep);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(, SubtitleSpan,
                         ::testing::Values(Span{"Untrimmed", false, 2.5f}, Span{"Trimmed", true, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Subtitles, TwoLinesRequestedTogetherFollowTheDialogueQueueAndTheSecondCutsTheFirstsFade) {
  hub().ShowDialogue(DialogueDataVO::Create(tone(2.0), "First the pipes.", false));
  hub().ShowDialogue(DialogueDataVO::Create(tone(1.0), "Then the valves.", false));
  const float start = now();
  EXPECT_LT(timeUntilShown("First the pipes.", start), 2 * kStep);
  // The second was waiting all along, so it takes over once the first's two seconds are counted, mid fade-out.
  const float second = timeUntilShown("Then the valves.", start);
  EXPECT_NEAR(second, 2.0f + kStep, 2 * kStep);
  // The new line fades in from the start, so a low alpha here shows that it did not inherit an
  // opaque label.
  EXPECT_LT(alpha(), 0.3f);
  runTo(start, second + 0.55f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-3f);
}

TEST_F(Subtitles, ALineQueuedLateIsShownOnceTheShownOneHasFadedOut) {
  hub().ShowSubtitles("The door.", 1.0f, false);
  const float start = now();
  step();
  runTo(start, 1.2f);
  hub().ShowSubtitles("It moved.", 1.0f, false);  // its own count would end at 2.2 s; the fade ends at 1.5 s
  const float shown = timeUntilShown("It moved.", start);
  // Above 1.5 s means the running fade was not cut; the upper bound rules out waiting for the 2.2
  // s count.
  EXPECT_GT(shown, 1.5f);
  EXPECT_LT(shown, 1.5f + 3 * kStep);
}

TEST_F(Subtitles, AnEmptySubtitleStillTakesItsTime) {
  hub().ShowSubtitles("", 1.0f, true);
  hub().ShowSubtitles("After the pause.", 1.0f, false);
  const float start = now();
  step();
  EXPECT_EQ(label().text(), "");
  // An empty line looks like an idle label, so only the late arrival of the next text shows that
  // its second was counted.
  EXPECT_NEAR(timeUntilShown("After the pause.", start), 1.0f + kStep, 2 * kStep);
}

TEST_F(Subtitles, SwitchedOffTheLineStillPlaysButNothingIsShownOrQueued) {
  // Set before the first request, so no overlay is ever made in this test.
  hub().PlayerSettings->Subtitles = false;
  auto line = DialogueDataVO::Create(tone(1.0), "Nobody reads these.", false, 0.95f, 138, 0.7f);
  AudioObjectHandle voice = hub().ShowDialogue(line);
  ASSERT_TRUE(voice.IsValid());
  hub().ShowSubtitles("Nor these.", 1.0f, false);
  step();
  EXPECT_EQ(hub().AudioManager->ActiveDialogue(), voice.Get());
  EXPECT_TRUE(voice.Source()->isPlaying());
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(hub().UIManager->Layer("SUBTITLES").node().children().empty());
}

TEST_F(Subtitles, ALineWithoutAClipShowsNoSubtitleAndSetsNoDuration) {
  auto line = DialogueDataVO::Create("Audio/DIA/NoSuchLine", "Unheard.", false, 0.95f);
  hub().ShowDialogue(line);
  // Two steps give a wrongly queued subtitle time to show up.
  step(2);
  EXPECT_FLOAT_EQ(line->Subtitles->Duration, 0.0f);
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(Subtitles, ADisposedOverlayTakesItsWaitingLinesWithIt) {
  hub().ShowSubtitles("Before the reload.", 2.0f, false);
  hub().ShowSubtitles("Also before.", 2.0f, false);
  step();
  // Turns false once the overlay is destroyed, which is checked after a step.
  ink::Ref<MainSubtitlesController> old(overlay());
  hub().ClearAllGameUI();
  step();
  EXPECT_FALSE(old);
  hub().ShowSubtitles("After the reload.", 1.0f, false);
  ASSERT_NE(overlay(), nullptr);
  // One, not two or three: neither the shown nor the waiting line moved to the new overlay.
  EXPECT_EQ(overlay()->QueueLength(), 1u);
  step();
  EXPECT_EQ(label().text(), "After the reload.");
}

TEST_F(Subtitles, DialogueRecordsBuildTheirSubtitleWithNoDurationAndTheDefaultSoundValues) {
  auto byPath = DialogueDataVO::Create("Audio/DIA/Line", "Two\nlines.", true);
  EXPECT_EQ(byPath->Dialogue, "Audio/DIA/Line");
  EXPECT_EQ(byPath->DialogueClip, nullptr);
  EXPECT_EQ(byPath->Subtitles->Subtitles, "Two\nlines.");
  EXPECT_FLOAT_EQ(byPath->Subtitles->Duration, 0.0f);
  EXPECT_TRUE(byPath->Subtitles->IsTrimmed);
  EXPECT_FLOAT_EQ(byPath->Pitch, 1.0f);
  EXPECT_EQ(byPath->Priority, 128);
  EXPECT_FLOAT_EQ(byPath->Volume, 1.0f);
  // Kept aside because Dispose clears the record's own pointer, and the subtitle's flag is read
  // afterwards.
  auto subtitle = byPath->Subtitles;
  byPath->Dispose();
  EXPECT_TRUE(subtitle->IsDisposed);
  EXPECT_EQ(byPath->Subtitles, nullptr);
}

}  // namespace
