/*
 * Checks that clearing the game's UI or disposing the hub forgets the heads-up elements and the
 * current objective. The first test fills the crosshair, objective and subtitle layers, clears
 * them in one call, then compares the hub's pointers, which are null at once, with the objects,
 * which are gone after a step.
 */
#include <gmock/gmock.h>

#include "game/hud/main_crosshair_controller.hpp"
#include "game/hud/main_subtitles_controller.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "game/hud/objectives_controller.hpp"
#include "tests/game/hud/hud_fixture.hpp"

namespace {

using HudReload = HudTest;

TEST_F(HudReload, ClearingTheGameUIRemovesTheHudAtOnceButKeepsTheBlockerAndLoader) {
  hub().PlayerSettings->Subtitles = true;
  hub().ShowScreenBlocker(0.0f, 0.0f);
  hub().ShowCrosshair();
  auto record = ObjectiveDataVO::Create("New Objective:", "TURN ON THE MACHINE", "", 4.0f, false);
  hub().ShowObjective(record);
  hub().ShowSubtitles("Who is there?", 2.0f, false);
  step(4);
  ink::Ref<MainCrosshairController> crosshair(hub().Crosshair());
  ink::Ref<ObjectivesController> panel(hub().ObjectivePanel());
  ink::Ref<MainSubtitlesController> subtitles(hub().Subtitles());
  // Counts play-out events, so that a panel removed outright can be told from one that ran its
  // exit: the count has to stay 0.
  int playedOut = 0;
  struct Counter {
    int* n;
    void on(QEL::UI::BaseUIController&, const QEL::Core::EventArgs&) { ++*n; }
  } counter{&playedOut};
  panel->OnPlayOutComplete.Add(&counter, &Counter::on);

  hub().ClearAllGameUI();
  EXPECT_EQ(hub().Crosshair(), nullptr);
  EXPECT_EQ(hub().ObjectivePanel(), nullptr);
  EXPECT_EQ(hub().Subtitles(), nullptr);
  EXPECT_EQ(hub().CurrentObjectiveRecord(), nullptr);
  EXPECT_TRUE(record->IsDisposed);
  step();
  EXPECT_FALSE(crosshair);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(subtitles);
  EXPECT_EQ(playedOut, 0);  // removed, not played out
  EXPECT_NE(hub().ScreenBlocker(), nullptr);
  for (const char* layer : {"CROSSHAIR", "OBJECTIVE", "SUBTITLES"})
    EXPECT_TRUE(hub().UIManager->Layer(layer).node().children().empty()) << layer;
  // With the record forgotten there is nothing to pin, so this call must not bring a panel back.
  hub().ShowCurrentObjective();
  EXPECT_EQ(hub().ObjectivePanel(), nullptr);
}

// Checks right after Dispose, without a step, that neither the record nor the panel pointer is
// left for the next play-through.
TEST_F(HudReload, TheResetPathForgetsTheLastPlayThroughsObjective) {
  hub().ShowObjective(ObjectiveDataVO::Create("New Objective:", "DRAIN THE STAIRWELL", "", 4.0f, false));
  hub().Dispose();
  EXPECT_EQ(hub().CurrentObjectiveRecord(), nullptr);
  EXPECT_EQ(hub().ObjectivePanel(), nullptr);
}

}  // namespace
