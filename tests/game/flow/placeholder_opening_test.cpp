// The placeholder chapters hand the player control once they have loaded, as a chapter's director does when its
// opening ends: walking, looking and pausing work, and a death reloads the same chapter with its sound back.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.hpp"
#include "game/flow/generic_loader_data_vo.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

class PlaceholderOpening : public FlowTest {};

TEST_F(PlaceholderOpening, AChapterLoadedBehindTheLoaderGivesThePlayerControl) {
  boot();
  for (const char* chapter : {"ChapterOne", "ChapterTwo"}) {
    SCOPED_TRACE(chapter);
    hub().LockPause();  // as the title screen leaves it
    hub().LoadScene(std::make_shared<GenericLoaderDataVO>(chapter, true));
    ASSERT_TRUE(runUntil([&] { return activeScene() == chapter && hub().Player.get(); }, 600));
    step(2);
    PlayerController& player = *hub().Player.get();
    EXPECT_FALSE(player.isLocked());
    EXPECT_FALSE(player.canRunning()) << "the player walks; running is for the chapters' chases";
    EXPECT_TRUE(hub().isPauseReady());
    EXPECT_EQ(hub().CurrentChapter, chapter);
    EXPECT_NE(hub().Crosshair(), nullptr);
  }
}

TEST_F(PlaceholderOpening, AReloadAfterADeathFadeBringsTheChapterBackWithItsSound) {
  boot();
  hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterTwo", false));
  ASSERT_TRUE(runUntil([&] { return activeScene() == "ChapterTwo" && hub().Player.get(); }, 600));
  ink::AudioListener::setVolume(0.0f);  // where the death fade leaves it
  hub().ReloadChapter();
  ASSERT_TRUE(runUntil([&] { return hub().Player.get() != nullptr; }, 600));
  step(2);
  EXPECT_EQ(activeScene(), "ChapterTwo");
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), hub().PlayerSettings->Volume);
  EXPECT_FALSE(hub().Player->isLocked());
}

}  // namespace
