/*
 * Starts scenes directly instead of through the normal boot and checks that the hub's services are
 * there afterwards. A Services snapshot taken before a further scene load is compared with one
 * taken after it: equal means the same objects were kept. The last case goes through the program's
 * own entry point with a scene name in its options.
 */
#include <gmock/gmock.h>

#include "app/options.hpp"
#include "app/runner.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/title_screen_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"
#include "tests/game/support/screens.hpp"

namespace {

// The services as one snapshot, to tell "built again" from "left untouched".
struct Services {
  // The addresses serve only as identities and are never dereferenced.
  void* assets;
  void* settings;
  void* chapterOne;
  void* audio;
  void* ui;
  explicit Services(GameManager& hub)
      : assets(hub.AssetManager.get()), settings(hub.PlayerSettings.get()), chapterOne(hub.ChapterOne.get()),
        audio(hub.AudioManager.get()), ui(hub.UIManager.get()) {}
  bool operator==(const Services&) const = default;
};

class DirectStart : public FlowTest {
 protected:
  // An ASSERT that fails here leaves only this helper, not the calling test. The two extra frames
  // let the new scene run a little before anything is checked.
  void start(const std::string& scene) {
    ASSERT_TRUE(engine->scenes().loadScene(scene));
    ASSERT_TRUE(runUntil([&] { return activeScene() == scene; }, 5));
    step(2);
  }
};

TEST_F(DirectStart, TheMainMenuStartedDirectlyBootsAndComesBackWithTheTitle) {
  ASSERT_TRUE(engine->scenes().loadScene("MainMenu"));
  // Waits for the title view, because the scene's name alone would not show that the screen is up.
  ASSERT_TRUE(runUntil([] { return shownIn<TitleScreenController>("VIEW") != nullptr; }, 10));
  step(2);
  EXPECT_EQ(activeScene(), "MainMenu");
  EXPECT_NE(shownIn<TitleScreenController>("VIEW"), nullptr);
  EXPECT_EQ(hub().UIManager->Layer("VIEW").node().children().size(), 1u) << "no splash, one title";
}

TEST_F(DirectStart, AChapterStartedDirectlyBuildsTheServicesOnceWithTheBootScenesVisualControls) {
  start("ChapterOne");
  GameManager& h = hub();
  ASSERT_TRUE(h.AssetManager && h.PlayerSettings && h.AudioManager && h.UIManager);
  EXPECT_EQ(h.ChapterOne->MaxCollectables, 6);
  EXPECT_EQ(h.UIManager->UILayers.size(), 13u);
  ink::GameObject* visuals = ink::GameObject::findWithTag("UIVisualControls");
  ASSERT_NE(visuals, nullptr);
  EXPECT_EQ(visuals->transform().parent(), &h.UIManager->transform());
  ASSERT_TRUE(h.UIManager->Camera);
  EXPECT_TRUE(h.UIManager->Camera->gameObject().compareTag("UICamera"));
  // The scene's own listener is the one heard.
  EXPECT_FALSE(h.AudioManager->Listener->enabled());
  EXPECT_EQ(ink::GameObject::find("EditorScenePlay"), nullptr);
  // Taken once the first chapter has built everything, so the second direct start must find these
  // same objects and add no second set of visual controls.
  const Services first(h);
  start("ChapterTwo");
  EXPECT_EQ(Services(h), first);
  EXPECT_EQ(ink::GameObject::findGameObjectsWithTag("UIVisualControls").size(), 1u);
}

TEST_F(DirectStart, AfterANormalBootTheServicesAreLeftUntouched) {
  boot();
  const Services booted(hub());
  // The listener is the one thing that changes here: on in the menu, off in a chapter, while the
  // object itself stays the same.
  EXPECT_TRUE(hub().AudioManager->Listener->enabled());
  start("ChapterOne");
  EXPECT_EQ(Services(hub()), booted);
  EXPECT_FALSE(hub().AudioManager->Listener->enabled());
}

TEST_F(DirectStart, TheProgramStartsAChapterByName) {
  inktide::Options options;
  options.headless = true;
  options.scene = "ChapterOne";
  options.frames = 5;
  options.logLevel = "none";
  EXPECT_EQ(inktide::run(options), 0);
  // The hub is one object for the process, so it can still be inspected after run() has returned.
  EXPECT_TRUE(hub().AssetManager);
  EXPECT_EQ(hub().ChapterOne->MaxCollectables, 6);
}

}  // namespace
