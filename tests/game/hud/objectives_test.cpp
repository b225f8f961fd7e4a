/*
 * Checks how objective panels are announced, replaced, pinned during a pause and cleared. The hub
 * holds two things apart: the current record, which outlives its panel, and the panel now on
 * screen. A new or pinned objective does not cover a shown panel but makes it leave first, then
 * appears from the latest record. Most checks therefore measure time from a start point or step
 * until the OBJECTIVE layer is empty.
 */
#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "framework/core/asset_manager.hpp"
#include "game/audio/audio_object.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "game/hud/objectives_controller.hpp"
#include "tests/game/hud/hud_fixture.hpp"

namespace {

class Objectives : public HudTest {
 protected:
  static std::shared_ptr<ObjectiveDataVO> objective(const std::string& text, float delay = 4.0f,
                                                    const std::string& tip = "") {
    return ObjectiveDataVO::Create("New Objective:", text, tip, delay, false);
  }
  std::vector<ObjectivesController*> panels() { return shownIn<ObjectivesController>("OBJECTIVE"); }
  // Voices now lent out that play the clip at `path`.
  int voicesPlaying(const std::string& path) {
    int n = 0;
    // Queued voices are left out, as they hold the clip but are not playing it yet.
    for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
      if (v->IsLent() && v->Clip && v->Clip->path() == path && !v->IsQueued) ++n;
    return n;
  }
  // Height of the moving part; larger is higher, so a panel that enters from above starts over its
  // resting value.
  static float y(const ObjectivesController& panel) { return panel.m_Visuals->anchoredPosition().y; }
  // Steps until no panel is up; the time that took from `start`.
  float timeUntilGone(float start, float limit = 12.0f) {
    while (!panels().empty() && now() - start < limit) step();
    // If the limit runs out this returns about `limit`, so a panel that never leaves fails the
    // caller's time check and does not hang the test.
    return now() - start;
  }
};

// Half a second in, 4 s at rest and half a second out make 5 s. The samples sit around those
// edges: at rest from 0.55 s to 4.45 s, and rising again at 4.75 s.
TEST_F(Objectives, APanelSlidesInRestsForItsDelayAndLeavesOneSecondLaterInAll) {
  hub().ShowObjective(objective("TURN ON THE MACHINE", 4.0f, "TIP: COLLECT THE NEEDED OBJECTS"));
  const float start = now();
  EXPECT_EQ(voicesPlaying("Audio/SFX/SFX_HUD_whoosh_01"), 1);
  ASSERT_EQ(panels().size(), 1u);
  ObjectivesController& panel = *panels()[0];
  EXPECT_EQ(hub().ObjectivePanel(), &panel);
  EXPECT_EQ(panel.m_Header->text(), "New Objective:");
  EXPECT_EQ(panel.m_Objective->text(), "TURN ON THE MACHINE");
  EXPECT_EQ(panel.m_Tip->text(), "TIP: COLLECT THE NEEDED OBJECTS");
  const float rest = panel.motion().originPosition().y;
  const float hidden = panel.motion().startPosition().y;
  EXPECT_GT(hidden, rest);  // enters from above
  EXPECT_FLOAT_EQ(y(panel), hidden);
  runTo(start, 0.55f);
  EXPECT_FLOAT_EQ(y(panel), rest);
  runTo(start, 4.45f);
  EXPECT_FLOAT_EQ(y(panel), rest);
  runTo(start, 4.75f);
  EXPECT_GT(y(panel), rest);
  EXPECT_NEAR(timeUntilGone(start), 5.0f, 2 * kStep);
  EXPECT_EQ(hub().ObjectivePanel(), nullptr);
  EXPECT_EQ(hub().CurrentObjectiveRecord()->Objective, "TURN ON THE MACHINE");  // still the current objective
}

TEST_F(Objectives, AnEmptyTipLeavesTheTipLineEmpty) {
  hub().ShowObjective(objective("RESTORE INK PRESSURE"));
  ObjectivesController& panel = *panels().at(0);
  EXPECT_EQ(panel.m_Header->text(), "New Objective:");
  EXPECT_EQ(panel.m_Objective->text(), "RESTORE INK PRESSURE");
  EXPECT_EQ(panel.m_Tip->text(), "");
}

// Replaces the objective twice while the first panel is up. The middle record, RESTORE INK
// PRESSURE, must never get a panel, because the follow-up is built from the record current when
// the old panel has gone.
TEST_F(Objectives, ANewObjectiveWaitsForTheOldPanelToLeaveAtOnceAndTheLatestRecordWins) {
  hub().ShowObjective(objective("TURN ON THE MACHINE"));
  const float start = now();
  runTo(start, 1.0f);
  ink::Ref<ObjectivesController> first(hub().ObjectivePanel());
  hub().ShowObjective(objective("RESTORE INK PRESSURE"));
  step(4);
  hub().ShowObjective(objective("DRAIN THE STAIRWELL"));  // while the first is still leaving
  EXPECT_EQ(hub().CurrentObjectiveRecord()->Objective, "DRAIN THE STAIRWELL");
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(panels()[0], first.get());
  // The remaining rest is cut to zero: the panel would otherwise have stayed until its 4 s delay
  // was over.
  EXPECT_FLOAT_EQ(first->m_PlayoutDelay, 0.0f);
  // The second call restarted the half-second exit from where the panel was.
  while (panels().size() == 1u && panels()[0] == first.get() && now() - start < 3.0f) step();
  // The first call came at 1.0 s, the second four steps later, and the exit then took its full 0.5
  // s from there.
  EXPECT_NEAR(now() - start, 1.0f + 4 * kStep + 0.5f, 2 * kStep);
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(panels()[0]->m_Objective->text(), "DRAIN THE STAIRWELL");
  EXPECT_EQ(hub().ObjectivePanel(), panels()[0]);
  step(2);
  EXPECT_FALSE(first);
}

// Pinning rewrites the announced record itself, with a new header, the flag set and no delay, so
// the test keeps its own pointer to see the change.
TEST_F(Objectives, PausingPinsTheCurrentObjectiveAfterTheShownPanelHasLeftAndItStaysUntilHidden) {
  auto record = objective("TURN ON THE MACHINE", 4.0f, "TIP: COLLECT THE NEEDED OBJECTS");
  hub().ShowObjective(record);
  const float start = now();
  runTo(start, 1.0f);
  ink::Ref<ObjectivesController> announced(hub().ObjectivePanel());
  hub().ShowCurrentObjective();
  EXPECT_EQ(record->Header, "Current Objective:");
  EXPECT_TRUE(record->IsCurrentObjective);
  EXPECT_FLOAT_EQ(record->Delay, 0.0f);
  // The exit starts at 1.0 s and takes 0.5 s, so the old panel is still alone at 1.45 s and the
  // pinned one has replaced it by 1.55 s.
  runTo(start, 1.45f);
  EXPECT_EQ(panels(), std::vector<ObjectivesController*>{announced.get()});
  runTo(start, 1.55f);
  ASSERT_EQ(panels().size(), 1u);
  ObjectivesController* pinned = panels()[0];
  EXPECT_NE(pinned, announced.get());
  EXPECT_EQ(pinned->m_Header->text(), "Current Objective:");
  EXPECT_EQ(pinned->m_Objective->text(), "TURN ON THE MACHINE");
  // Far beyond the 5 s an announced panel lasts, to show that the zero delay of a pinned one does
  // not make it leave by itself.
  runTo(start, 12.0f);
  EXPECT_EQ(panels(), std::vector<ObjectivesController*>{pinned});
  EXPECT_FLOAT_EQ(y(*pinned), pinned->motion().originPosition().y);
  // What closing the pause menu does with it.
  hub().HideObjective();
  EXPECT_NEAR(timeUntilGone(now()), 0.5f, 2 * kStep);
}

// Hiding during the old panel's exit must cancel the pinned panel waiting behind it, yet hiding
// must not cancel a new objective that is waiting in the same way.
TEST_F(Objectives, UnpausingBeforeThePinnedPanelCameUpDropsItButANewObjectiveStillFollows) {
  hub().ShowObjective(objective("TURN ON THE MACHINE"));
  step(20);
  hub().ShowCurrentObjective();
  step(8);
  hub().HideObjective();
  EXPECT_LT(timeUntilGone(now()), 0.6f);
  // Allows extra time for a pinned panel to turn up late, since the layer is also empty for a
  // moment between two panels.
  step(40);
  EXPECT_TRUE(panels().empty());

  hub().ShowCurrentObjective();  // paused again, the pinned panel comes up
  step(20);
  hub().ShowObjective(objective("DRAIN THE STAIRWELL"));  // the script moves on during the pause
  step(4);
  hub().HideObjective();
  while ((panels().empty() || panels()[0]->m_Objective->text() != "DRAIN THE STAIRWELL") && now() < 60.0f) step();
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(panels()[0]->m_Header->text(), "New Objective:");
}

// The same cancelled pin, this time reached through the hub's own Pause and Unpause.
TEST_F(Objectives, PausingAndUnpausingAtOnceLeavesNoObjectiveUp) {
  hub().ShowObjective(objective("TURN ON THE MACHINE"));
  step(20);
  hub().Pause();
  step(8);
  hub().Unpause();
  EXPECT_LT(timeUntilGone(now()), 0.6f);
  step(40);
  EXPECT_TRUE(panels().empty());
}

TEST_F(Objectives, PausingBeforeAnyObjectiveShowsNoPanel) {
  hub().ShowCurrentObjective();
  step(2);
  EXPECT_TRUE(panels().empty());
  EXPECT_EQ(hub().CurrentObjectiveRecord(), nullptr);
}

// The 0.5 s delay makes the announcement leave sooner. With the layer empty there is no exit to
// wait for, so the pinned panel is there without a step.
TEST_F(Objectives, PinningWhileNoPanelIsUpShowsItAtOnce) {
  hub().ShowObjective(objective("DRAIN THE STAIRWELL", 0.5f));
  timeUntilGone(now());
  hub().ShowCurrentObjective();
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(panels()[0]->m_Header->text(), "Current Objective:");
}

// Clears while one panel is leaving and a second objective waits for it. The waiting follow-up
// finds no record when the exit ends, so nothing may appear.
TEST_F(Objectives, ClearingForgetsThePanelAndTheObjectiveAndAPendingReplacementShowsNothing) {
  hub().ShowObjective(objective("TURN ON THE MACHINE"));
  step(4);
  ink::Ref<ObjectivesController> shown(hub().ObjectivePanel());
  hub().ShowObjective(objective("RESTORE INK PRESSURE"));
  hub().ClearObjective();
  EXPECT_EQ(hub().ObjectivePanel(), nullptr);
  EXPECT_EQ(hub().CurrentObjectiveRecord(), nullptr);
  EXPECT_TRUE(shown);  // forgotten, not disposed: it finishes leaving
  EXPECT_LT(timeUntilGone(now()), 0.6f);
  step(4);
  EXPECT_TRUE(panels().empty());
}

// The controller rejects null and foreign data with a cast error, while the hub refuses a null
// record with invalid_argument; neither way may leave a panel in the layer.
TEST_F(Objectives, ThePanelNeedsAnObjectiveRecordAndTheHubNeedsOne) {
  EXPECT_THROW(hub().UIManager->Show<ObjectivesController>("UI/Objectives/ObjectiveController", "OBJECTIVE", nullptr),
               QEL::Core::InvalidCastError);
  EXPECT_THROW(hub().UIManager->Show<ObjectivesController>("UI/Objectives/ObjectiveController", "OBJECTIVE",
                                                           std::make_shared<QEL::Core::QELAbstractDisposable>()),
               QEL::Core::InvalidCastError);
  EXPECT_THROW(hub().ShowObjective(nullptr), std::invalid_argument);
  step();
  EXPECT_TRUE(panels().empty());
}

}  // namespace
