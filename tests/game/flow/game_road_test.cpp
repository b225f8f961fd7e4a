#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/splash_screen_controller.hpp"
#include "game/flow/title_screen_controller.hpp"
#include "tests/game/flow/screens_fixture.hpp"

namespace {

// The whole road a player takes, headless with scripted input: boot, splash, title, a chapter behind the loader,
// the quit through "Reset" and the boot again, straight to the title.
class GameRoad : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    engine->scenes().setBlockingLoads(true);  // reads still run in the background; activation lands on a fixed frame
  }
  std::string activeScene() const { return engine->scenes().activeScene().name(); }
  bool runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
  }
  ink::ui::Image& menuItem(TitleScreenController& title, std::size_t i) {
    return *title.MenuItems().at(i)->getComponent<ink::ui::Image>();
  }

  // What the loader and the scenes looked like at the end of each frame of a load.
  struct LoadFrame {
    std::string scene;
    float progress;  // -1 without a load in flight
    bool allowed;
    bool loaderVisible;
  };
  std::vector<LoadFrame> recordUntilActive(const std::string& scene) {
    std::vector<LoadFrame> out;
    const int hook = engine->addHook(ink::Phase::EndOfFrame, [&] {
      GenericLoaderController* loader = shown<GenericLoaderController>("LOADER");
      const auto* load = loader ? loader->PendingLoad().get() : nullptr;
      out.push_back({activeScene(), load ? load->progress() : -1.0f, load && load->allowSceneActivation,
                     loader && loader->m_Visuals->gameObject().activeSelf()});
    });
    runUntil([&] { return activeScene() == scene && !out.empty() && !out.back().loaderVisible; }, 900);
    engine->removeHook(hook);
    return out;
  }
};

TEST_F(GameRoad, BootSplashTitleChapterQuitAndBackToTheTitle) {
  boot();
  EXPECT_EQ(activeScene(), "MainMenu");
  ASSERT_NE(shown<SplashScreenController>("VIEW"), nullptr);
  ASSERT_TRUE(runUntil([&] { return shown<TitleScreenController>("VIEW") != nullptr; }, 15 * 60 + 10));
  EXPECT_EQ(shown<SplashScreenController>("VIEW"), nullptr);
  TitleScreenController* title = shown<TitleScreenController>("VIEW");
  seconds(0.6);

  click(menuItem(*title, 1));
  std::vector<LoadFrame> load = recordUntilActive("ChapterTwo");
  ASSERT_EQ(activeScene(), "ChapterTwo");
  EXPECT_NE(ink::GameObject::find("Placeholder Room"), nullptr);
  EXPECT_EQ(shown<TitleScreenController>("VIEW"), nullptr);
  // The load ran in the background and stopped at 0.9 behind the loader until the loader let it in.
  auto held = std::find_if(load.begin(), load.end(), [](const LoadFrame& f) { return f.progress >= 0.9f; });
  ASSERT_NE(held, load.end());
  EXPECT_TRUE(held->loaderVisible);
  const auto heldFrames = std::count_if(load.begin(), load.end(), [](const LoadFrame& f) {
    return f.progress >= 0.9f && !f.allowed && f.scene == "MainMenu";
  });
  EXPECT_GT(heldFrames, 10) << "activation was held while the loader played";
  auto arrived = std::find_if(load.begin(), load.end(), [](const LoadFrame& f) { return f.scene == "ChapterTwo"; });
  ASSERT_NE(arrived, load.end());
  for (auto f = load.begin(); f != arrived; ++f) EXPECT_EQ(f->scene, "MainMenu");

  hub().hasChapterTwo_SavePoint = true;  // caught in a chase, as chapter two will set it
  bool splashSeen = false;
  const int hook = engine->addHook(ink::Phase::EndOfFrame, [&] {
    splashSeen = splashSeen || shown<SplashScreenController>("VIEW") != nullptr;
  });
  ASSERT_TRUE(engine->scenes().loadScene("Reset"));
  ASSERT_TRUE(runUntil([&] { return activeScene() == "MainMenu" && shown<TitleScreenController>("VIEW"); }, 60));
  engine->removeHook(hook);
  EXPECT_FALSE(splashSeen);
  EXPECT_TRUE(hub().isGameLoaded);
  EXPECT_TRUE(hub().hasChapterTwo_SavePoint) << "the save point outlives a return to the main menu";
  TitleScreenController* again = shown<TitleScreenController>("VIEW");
  EXPECT_EQ(again->m_VersionLabel->text(), "v1.2.0");
  seconds(0.6);
  EXPECT_TRUE(again->TitleMusicAudioObject());
}

}  // namespace
