/*
 * Loads the InitializeGame scene headless and checks what it leaves behind: the services on the
 * GameManager, the persistent audio and UI roots, the switch to the main menu and the stored
 * display settings. Both tests go through boot; the second then replaces the engine and boots
 * again to compare a first run with a later one.
 */
#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "engine/display/display.hpp"
#include "engine/display/null_display_backend.hpp"
#include "engine/io/preference_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace {

// Boots the shipped first scene headless, as the program does.
class Boot : public GameTest {
 protected:
  // Three frames must be enough for the switch to MainMenu, as the first test looks at the active
  // scene straight afterwards.
  void boot() {
    ASSERT_TRUE(engine->scenes().loadScene("InitializeGame"));
    frames(3);
  }
};

TEST_F(Boot, BuildsTheServicesAndSwitchesToTheMainMenu) {
  boot();
  GameManager& hub = GameManager::Instance();
  EXPECT_TRUE(hub.AssetManager);
  ASSERT_TRUE(hub.PlayerSettings);
  EXPECT_FALSE(hub.PlayerSettings->Subtitles);
  ASSERT_TRUE(hub.AudioManager);
  EXPECT_TRUE(hub.AudioManager->gameObject().scene()->isPersistent());
  EXPECT_EQ(hub.AudioManager->gameObject().name(), "[Audio Manager]");
  ASSERT_TRUE(hub.UIManager);
  ink::GameObject& uiRoot = hub.UIManager->gameObject();
  EXPECT_EQ(uiRoot.name(), "[UI MANAGER]");
  EXPECT_TRUE(uiRoot.scene()->isPersistent());
  EXPECT_EQ(hub.UIManager->UILayers.size(), 13u);
  std::vector<std::string> layers;
  for (ink::Transform* child : uiRoot.transform().children()) layers.push_back(child->gameObject().name());
  // Other children may be present; these three names must be among them.
  EXPECT_THAT(layers, ::testing::IsSupersetOf({"[UI Layer] - VIEW", "[UI Layer] - ERROR", "UIVisualControls"}));
  EXPECT_TRUE(hub.UIManager->Camera);
  // Built in the fixed order: the audio root before the UI root.
  EXPECT_LT(hub.AudioManager->gameObject().instanceId(), uiRoot.instanceId());
  EXPECT_EQ(hub.ChapterOne->MaxCollectables, 6);
  EXPECT_EQ(hub.ChapterTwo->MaxCollectables, 0);
  EXPECT_EQ(engine->targetFrameRate, 60);
  EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
  EXPECT_EQ(ink::GameObject::find("InitializeGame"), nullptr);  // the boot object is gone after the switch
}

TEST_F(Boot, AFirstRunStoresTheDisplayModeAndTheNextRunReadsIt) {
  boot();
  EXPECT_TRUE(log.contains("Initializing Fullscreen"));
  auto& prefs = engine->prefs();
  // The fallbacks here and below are values the checks reject, so a key that was never stored
  // fails the test.
  EXPECT_EQ(prefs.getInt("FULLSCREEN", -1), 1);
  EXPECT_GT(prefs.getInt("RESOLUTION_WIDTH", 0), 0);
  EXPECT_GT(prefs.getInt("RESOLUTION_HEIGHT", 0), 0);
  // Written out while this engine still exists, for the next one to read.
  engine->prefs().save();
  // The hub is reached through a static Instance, so it is reset separately from the engine.
  GameManager::ResetInstanceForTests();
  engine.reset();
  // The first boot logged "Initializing Fullscreen"; left in the log, it would fail the check
  // below.
  log.clear();
  engine = std::make_unique<ink::Engine>(config());
  inktide::installModules(*engine);
  boot();
  EXPECT_FALSE(log.contains("Initializing Fullscreen"));
  EXPECT_FALSE(log.contains("Initializing Resolution"));
  EXPECT_TRUE(log.contains("Fullscreen: True"));
}

}  // namespace
