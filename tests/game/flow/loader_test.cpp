#include <gmock/gmock.h>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/tween_util.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

// What the loader looked like at the end of each frame.
struct LoaderFrame {
  float time;
  std::string scene;
  bool loading;  // a held load is in flight
  bool visuals;
  bool controls;
  float controlsAlpha;
  const ink::ui::Sprite* icon;
};

class Loader : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    boot();
  }

  GenericLoaderController* loader() const { return GameManager::Instance().Loader(); }

  // Starts a load and records every frame until the new scene is active and the loader hidden again.
  std::vector<LoaderFrame> load(const std::string& scene, bool controls, int maxFrames = 400) {
    std::vector<LoaderFrame> frames;
    const int hook = engine->addHook(ink::Phase::EndOfFrame, [&] {
      GenericLoaderController* l = loader();
      frames.push_back({now(), activeScene(), l && l->PendingLoad(), l && l->m_Visuals->gameObject().activeSelf(),
                        l && l->m_ControlsImage->enabled(), l ? l->m_ControlsImage->color().a : 0.0f,
                        l ? l->m_Loader->sprite().get() : nullptr});
    });
    hub().LoadScene(std::make_shared<GenericLoaderDataVO>(scene, controls));
    runUntil([&] { return activeScene() == scene && !frames.back().visuals; }, maxFrames);
    engine->removeHook(hook);
    return frames;
  }

  // The times at which the icon showed a new frame, and which.
  static std::vector<std::pair<float, const ink::ui::Sprite*>> iconChanges(const std::vector<LoaderFrame>& frames) {
    std::vector<std::pair<float, const ink::ui::Sprite*>> out;
    const ink::ui::Sprite* last = nullptr;
    for (const LoaderFrame& f : frames)
      if (f.loading && f.icon != last) out.emplace_back(f.time, last = f.icon);
    return out;
  }
};

TEST_F(Loader, ShowsTheControlsPictureBeforeLoadingAndFadesItOutBeforeTheLaunch) {
  const float start = now();
  std::vector<LoaderFrame> frames = load("ChapterOne", true);
  ASSERT_EQ(activeScene(), "ChapterOne");
  const auto firstLoading = std::find_if(frames.begin(), frames.end(), [](auto& f) { return f.loading; });
  ASSERT_NE(firstLoading, frames.end());
  // The picture fades in over 0.5 s after 0.5 s, and only then does loading start.
  EXPECT_NEAR(firstLoading->time - start, 1.0f, 2 * kStep);
  EXPECT_TRUE(firstLoading->controls);
  EXPECT_FLOAT_EQ(firstLoading->controlsAlpha, 1.0f);
  for (auto f = frames.begin(); f != firstLoading; ++f) EXPECT_FALSE(f->visuals);
  // The new scene comes in only once the picture has gone.
  const auto launched = std::find_if(frames.begin(), frames.end(), [](auto& f) { return f.scene == "ChapterOne"; });
  ASSERT_NE(launched, frames.end());
  EXPECT_FLOAT_EQ(launched->controlsAlpha, 0.0f);
  for (auto f = frames.begin(); f != launched; ++f) EXPECT_EQ(f->scene, "MainMenu");
  // After the last icon frame's 0.1 s: the icon fades for 0.5 s, then the picture waits 1 s and fades for 1 s.
  const auto changes = iconChanges(frames);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(launched->time - changes.back().first, 2.6f, 3 * kStep);  // a frame per wait, a frame to switch
  EXPECT_GE(launched->time - start, 4.3f - kStep);
  // Hidden again, kept for the next load, with the picture left faded out.
  ASSERT_NE(loader(), nullptr);
  EXPECT_FALSE(loader()->m_Visuals->gameObject().activeSelf());
  EXPECT_FALSE(loader()->m_Blocker->enabled());
  EXPECT_FALSE(loader()->m_Loader->enabled());
  EXPECT_EQ(loader()->m_Loader->color().a, 0.0f);
  EXPECT_EQ(loader()->PendingLoad(), nullptr);
}

TEST_F(Loader, TheIconShowsEveryFrameInOrderEvenWhenTheSceneIsReadyAtOnce) {
  std::vector<LoaderFrame> frames = load("ChapterTwo", false);
  ASSERT_EQ(activeScene(), "ChapterTwo");
  const auto changes = iconChanges(frames);
  const auto& sprites = loader()->m_LoaderSprites;
  ASSERT_GE(sprites.size(), 4u);
  ASSERT_GE(changes.size(), sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(changes[i].second, sprites[i].get()) << "frame " << i;
    if (i > 0) {
      EXPECT_NEAR(changes[i].first - changes[i - 1].first, 0.1f, kStep + 1e-4f) << "frame " << i;
    }
  }
  for (const LoaderFrame& f : frames) EXPECT_FALSE(f.controls);
}

TEST_F(Loader, IsShownOnceAndReusedForTheNextLoad) {
  load("ChapterOne", false);
  GenericLoaderController* first = loader();
  ASSERT_NE(first, nullptr);
  load("ChapterTwo", false);
  EXPECT_EQ(loader(), first);
  EXPECT_EQ(activeScene(), "ChapterTwo");
  EXPECT_EQ(hub().UIManager->Layer("LOADER").node().children().size(), 1u);
}

TEST_F(Loader, AReloadAfterDeathClearsTweensAndVoicesKeepsLoaderAndBlockerAndShowsNoControlsPicture) {
  load("ChapterOne", true);
  GenericLoaderController* first = loader();
  hub().ShowScreenBlocker(0.0f, 0.0f);
  step();
  ScreenBlockerController* blocker = hub().ScreenBlocker();
  ASSERT_NE(blocker, nullptr);
  hub().CurrentChapter = "ChapterOne";
  hub().isDead = true;
  hub().UnlockPause();
  hub().Pause();
  ink::Tween deathFade = QEL::UI::TweenUtil::DOAudioListenerVolume(0.0f, 1.0f);
  hub().AudioManager->Play("Audio/VO/Test/VO_Test_Line_01", AudioObjectType::DIALOGUE, 0, true);
  hub().AudioManager->Play("Audio/VO/Test/VO_Test_Tape_01", AudioObjectType::DIALOGUE, 0, true);
  ASSERT_GT(hub().AudioManager->DialogueQueueLength(), 0u);
  std::vector<LoaderFrame> frames;
  const int hook = engine->addHook(ink::Phase::EndOfFrame, [&] {
    frames.push_back({now(), activeScene(), true, true, loader()->m_ControlsImage->enabled(), 0.0f, nullptr});
  });
  bool reloaded = false;
  const uint64_t seen = engine->scenes().sceneLoaded.connect(
      [&](ink::Scene& scene, ink::LoadSceneMode) { reloaded = reloaded || scene.name() == "ChapterOne"; });

  hub().ReloadChapter();
  EXPECT_FALSE(hub().isDead);
  EXPECT_FALSE(hub().isPaused());
  EXPECT_FALSE(deathFade.isActive());
  EXPECT_EQ(hub().AudioManager->DialogueQueueLength(), 0u);
  ASSERT_TRUE(runUntil([&] { return reloaded && !loader()->m_Visuals->gameObject().activeSelf(); }, 200));
  engine->removeHook(hook);
  engine->scenes().sceneLoaded.disconnect(seen);
  EXPECT_EQ(loader(), first);
  EXPECT_EQ(hub().ScreenBlocker(), blocker);
  for (const LoaderFrame& f : frames) EXPECT_FALSE(f.controls);
}

TEST_F(Loader, ALoaderDisposedByOtherCodeCountsAsAbsentAndIsShownAfresh) {
  load("ChapterOne", false);
  ink::Ref<GenericLoaderController> first(loader());
  first->Dispose();
  EXPECT_EQ(loader(), nullptr);  // at once, before its object is gone at the end of the frame
  load("ChapterTwo", false);
  EXPECT_FALSE(first);
  ASSERT_NE(loader(), nullptr);
  EXPECT_EQ(activeScene(), "ChapterTwo");
}

// A request while a load is under way takes over, whichever step the first one had reached: the picture, the
// held load or the fades before the launch. A reload also kills every tween, the loader's own fades among them.
TEST_F(Loader, ANewRequestDuringALoadTakesOverAndNeverStrandsTheGame) {
  struct Case {
    const char* what;
    std::function<void()> first, second;
    double after;
    const char* lands;
  };
  const Case cases[] = {
      {"a reload 1 s into a reload", [] { hub().ReloadChapter("ChapterTwo"); },
       [] { hub().ReloadChapter("ChapterTwo"); }, 1.0, "ChapterTwo"},
      {"a death while the next chapter loads", [] { hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterTwo", false)); },
       [] { hub().ReloadChapter(); }, 1.0, "ChapterOne"},
      {"another chapter chosen while the picture shows", [] { hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterOne", true)); },
       [] { hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterTwo", false)); }, 0.6, "ChapterTwo"},
      {"a reload as the picture fades out", [] { hub().LoadScene(std::make_shared<GenericLoaderDataVO>("ChapterTwo", true)); },
       [] { hub().ReloadChapter(); }, 3.2, "ChapterOne"},
  };
  for (const Case& c : cases) {  // each from where the one before it landed
    SCOPED_TRACE(c.what);
    hub().CurrentChapter = "ChapterOne";
    std::vector<std::string> arrived;
    const uint64_t seen = engine->scenes().sceneLoaded.connect(
        [&](ink::Scene& scene, ink::LoadSceneMode) { arrived.push_back(scene.name()); });
    c.first();
    step(static_cast<int>(c.after / kStep));
    c.second();
    const bool settled = runUntil([&] { return activeScene() == c.lands && !loader()->m_Visuals->gameObject().activeSelf(); }, 400);
    engine->scenes().sceneLoaded.disconnect(seen);
    EXPECT_TRUE(settled) << "the game was left on the loader";
    EXPECT_EQ(arrived, std::vector<std::string>{c.lands}) << "only the request that took over was let in";
    EXPECT_EQ(loader()->PendingLoad(), nullptr);
    EXPECT_FALSE(loader()->m_Blocker->enabled());
  }
}

TEST_F(Loader, ASceneThatDoesNotExistIsReportedAndTheLoaderStepsAside) {
  load("NoSuchChapter", false, 60);
  EXPECT_TRUE(log.contains("NoSuchChapter"));
  EXPECT_EQ(activeScene(), "MainMenu");
  ASSERT_NE(loader(), nullptr);
  EXPECT_FALSE(loader()->m_Visuals->gameObject().activeSelf());
}

}  // namespace
