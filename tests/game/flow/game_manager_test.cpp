/*
 * Checks the process-wide hub without booting the game: its identity, chapter lookup, version
 * text, pause lock and role as the current UI hub. Tests assign only the services they need.
 * Because the instance outlives a single test, TearDown resets it to keep state from carrying
 * over.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "game/flow/game_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class Hub : public ink::test::EngineTest {
 protected:
  void TearDown() override {
    // Reset while the engine still exists, so whatever the hub holds is let go before the engine
    // is torn down.
    GameManager::ResetInstanceForTests();
    EngineTest::TearDown();
  }
};

TEST_F(Hub, IsOneObjectForTheProcessAndSurvivesItsOwnDispose) {
  GameManager& hub = GameManager::Instance();
  EXPECT_EQ(&hub, &GameManager::Instance());
  EXPECT_FALSE(hub.isPaused());
  hub.Dispose();
  EXPECT_EQ(&hub, &GameManager::Instance());
}

TEST_F(Hub, ChapterLookupAndVersionText) {
  GameManager& hub = GameManager::Instance();
  hub.ChapterOne = std::make_shared<ChapterManager>(Chapters::ONE);
  hub.ChapterTwo = std::make_shared<ChapterManager>(Chapters::TWO);
  EXPECT_EQ(hub.GetChapter(Chapters::TWO), hub.ChapterTwo);
  // Chapters three and five have no record of their own here, so the lookup falls back to chapter
  // one.
  for (Chapters c : {Chapters::ONE, Chapters::THREE, Chapters::FIVE}) EXPECT_EQ(hub.GetChapter(c), hub.ChapterOne);
  EXPECT_EQ(GameManager::GetProjectVersion(), "v1.2.0");
  EXPECT_EQ(GameManager::GetProjectVersion(), "v" INKTIDE_VERSION) << "the version --version prints";
}

TEST_F(Hub, PauseReadinessOnlyChangesThroughLockAndUnlock) {
  GameManager& hub = GameManager::Instance();
  hub.UnlockPause();
  EXPECT_TRUE(hub.isPauseReady());
  hub.LockPause();
  EXPECT_FALSE(hub.isPauseReady());
  hub.Quit();
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace

namespace {

TEST_F(Hub, IsTheUIHubAndCannotPauseBeforeTheBoot) {
  GameManager& hub = GameManager::Instance();
  EXPECT_EQ(QEL::UI::UIHub::Current(), &hub);
  // The refused Pause must leave the flag unset, and the Unpause that follows must be harmless
  // with nothing paused.
  EXPECT_THROW(hub.Pause(), std::logic_error) << "no UI manager to show the menu in";
  EXPECT_FALSE(hub.isPaused());
  hub.Unpause();
  EXPECT_FALSE(hub.isPaused());
  EXPECT_EQ(hub.UIAssets(), nullptr);
  hub.AssetManager = std::make_shared<QEL::Core::AssetManager>();
  EXPECT_EQ(hub.UIAssets(), hub.AssetManager.get());
  // `hub` must not be used after this. TearDown resets again, so a repeated reset has to work.
  GameManager::ResetInstanceForTests();
  EXPECT_EQ(QEL::UI::UIHub::Current(), nullptr);
}

}  // namespace
