/*
 * Loads the "Reset" scene from a running game and checks that the old session is torn down and a
 * fresh boot follows. The fixture records the name of each scene as it loads, which both proves
 * the order and tells quitToMainMenu when the boot is over. The tests take references to objects
 * and services before the reset, then compare them with what the hub holds afterwards. A few
 * values have to outlive the reset: the chapter two save point, the loaded flag and the volume.
 */
#include <gmock/gmock.h>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

class Reset : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // Connected before boot, so the first boot's scenes are recorded too.
    loaded = engine->scenes().sceneLoaded.connect(
        [this](ink::Scene& scene, ink::LoadSceneMode) { scenesLoaded.push_back(scene.name()); });
    boot();
  }
  // The handler captures this fixture, and disconnecting needs the engine, so it is removed before
  // the base class tears down.
  void TearDown() override {
    engine->scenes().sceneLoaded.disconnect(loaded);
    FlowTest::TearDown();
  }
  // Quits to the main menu as the quit prompt does, and runs until the boot has shown the main menu again.
  void quitToMainMenu() {
    // The first boot may already have left "MainMenu" as the last entry; without the clear the
    // wait below could end before the reset had run.
    scenesLoaded.clear();
    ASSERT_TRUE(engine->scenes().loadScene("Reset"));
    ASSERT_TRUE(runUntil([this] { return !scenesLoaded.empty() && scenesLoaded.back() == "MainMenu"; }, 20));
  }
  // The returned references test false once their object is destroyed, so they can be checked
  // after the reset without touching dead objects.
  std::vector<ink::Ref<ink::GameObject>> persistentObjects() {
    std::vector<ink::Ref<ink::GameObject>> out;
    engine->world().forEachObject([&](ink::GameObject& o) {
      if (o.scene() && o.scene()->isPersistent()) out.emplace_back(&o);
    });
    return out;
  }

  uint64_t loaded = 0;
  std::vector<std::string> scenesLoaded;
};

TEST_F(Reset, DestroysEveryPersistentObjectDisposesTheServicesAndBootsAgain) {
  hub().ShowScreenBlocker(0.0f, 0.0f);
  hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterOne", false));
  ASSERT_TRUE(runUntil([this] { return activeScene() == "ChapterOne"; }, 200));
  step(2);
  ink::Ref<GenericLoaderController> loader(hub().Loader());
  ink::Ref<ScreenBlockerController> blocker(hub().ScreenBlocker());
  ASSERT_TRUE(loader && blocker);
  auto persistent = persistentObjects();
  // Guards the loop after the reset, which would pass without checking anything on an empty list.
  ASSERT_GT(persistent.size(), 10u);
  auto settings = hub().PlayerSettings;
  auto chapterOne = hub().ChapterOne;
  auto assets = hub().AssetManager;
  ink::Ref<AudioManager> audio = hub().AudioManager;
  ink::Ref<QEL::UI::UIManager> ui = hub().UIManager;
  // Pausing is unlocked first so that the reset starts from a paused game, which the new boot must
  // not inherit.
  hub().UnlockPause();
  hub().Pause();

  quitToMainMenu();

  for (const auto& object : persistent) EXPECT_FALSE(object) << "a persistent object outlived the reset";
  EXPECT_FALSE(loader);
  EXPECT_FALSE(blocker);
  EXPECT_EQ(hub().Loader(), nullptr);
  EXPECT_EQ(hub().ScreenBlocker(), nullptr);
  EXPECT_TRUE(settings->IsDisposed);
  EXPECT_TRUE(chapterOne->IsDisposed);
  EXPECT_TRUE(hub().isGameLoaded);
  // "InitializeGame" replaced "Reset" and the boot ran again, with new services.
  EXPECT_THAT(scenesLoaded, ::testing::ElementsAre("Reset", "InitializeGame", "MainMenu"));
  EXPECT_NE(hub().PlayerSettings, settings);
  EXPECT_NE(hub().ChapterOne, chapterOne);
  EXPECT_NE(hub().AssetManager, assets);
  EXPECT_TRUE(hub().AudioManager);
  EXPECT_TRUE(hub().UIManager);
  EXPECT_EQ(hub().ChapterOne->MaxCollectables, 6);
  EXPECT_FALSE(hub().isPaused());
  // The hub's forgotten blocker is replaced by a new one in the new UI.
  hub().ShowScreenBlocker(0.0f, 0.0f);
  ASSERT_NE(hub().ScreenBlocker(), nullptr);
  EXPECT_EQ(hub().ScreenBlocker()->getComponentInParent<QEL::UI::UIManager>(), hub().UIManager.get());
}

TEST_F(Reset, TheChapterTwoSavePointAndTheLoadedFlagSurviveEveryReset) {
  hub().hasChapterTwo_SavePoint = true;
  quitToMainMenu();
  EXPECT_TRUE(hub().hasChapterTwo_SavePoint);
  EXPECT_TRUE(hub().isGameLoaded);
  auto secondBootSettings = hub().PlayerSettings;
  quitToMainMenu();
  EXPECT_TRUE(hub().hasChapterTwo_SavePoint);
  EXPECT_TRUE(hub().isGameLoaded);
  EXPECT_TRUE(secondBootSettings->IsDisposed);  // each reset disposes what its boot built
}

TEST_F(Reset, TheVolumeComesBackFromTheSettings) {
  // The settings object is itself replaced by the reset, so 0.4 has to carry over to the new one.
  // The listener is set to 0 to show that the boot applies the value again.
  hub().PlayerSettings->Volume = 0.4f;
  ink::AudioListener::setVolume(0.0f);
  quitToMainMenu();
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), 0.4f);
}

}  // namespace
