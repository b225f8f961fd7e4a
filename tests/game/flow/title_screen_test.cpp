/*
 * Plays the title screen headless with a scripted mouse, from its entrance to the hand-over to the
 * chapter loader. The fixture boots without the splash and waits out the entrance, so the tests
 * start with a settled menu. Tests hover or click menu items by index, then read the screen's
 * images, labels and music handle. For the way out, a hook samples the fade at the end of each
 * frame, so the order of blackout, silence and loader can be checked afterwards.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/title_screen_controller.hpp"
#include "tests/game/flow/screens_fixture.hpp"

namespace {

class Title : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    boot("InitializeGameNoSplash");
    title = shown<TitleScreenController>("VIEW");
    ASSERT_NE(title, nullptr);
    // 36 frames at 60 a second; a click or an alpha read before this could meet a title that is
    // still fading in.
    seconds(0.6);  // the entrance is over
  }
  // Indices follow the menu's order: 0 is chapter one, 1 is chapter two and 2 is Quit. An index
  // out of range throws.
  MenuItemButton& item(std::size_t i) { return *title->MenuItems().at(i); }
  ink::ui::Graphic& itemGraphic(std::size_t i) { return *item(i).getComponent<ink::ui::Image>(); }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& i : title->MenuItems()) out.push_back(i->m_Label->text());
    return out;
  }
  float background(int n) const { return (n == 1 ? title->m_Background_01 : title->m_Background_02)->color().a; }
  AudioManager& audio() { return *hub().AudioManager; }

  // What the way out looked like at the end of each frame.
  struct Frame {
    float blackout;
    float musicVolume;  // -1 once the title holds no music
    bool loaderShown;
    bool titleShown;
  };
  // Chooses a menu item and records frames until the loader has started `scene`'s load.
  std::vector<Frame> choose(std::size_t itemIndex) {
    // Clicks the item, then runs at most 60 more frames, stopping as soon as the hub has a loader.
    // If none comes the frames are still returned, so the caller has to check for the loader
    // itself.
    std::vector<Frame> out;
    // Held as a reference of its own because the title goes away during the recording; the hook
    // tests it before each read.
    ink::Ref<ink::ui::Image> blackout = title->m_BlackOutImage;
    const int hook = engine->addHook(ink::Phase::EndOfFrame, [&] {
      // Looked up again every frame, as the title can vanish between two of them and the fixture's
      // pointer would then dangle.
      TitleScreenController* t = shown<TitleScreenController>("VIEW");
      const AudioObjectHandle* music = t ? &t->TitleMusicAudioObject() : nullptr;
      // Once the image is gone the blackout counts as full, and a missing title or an empty music
      // handle gives a volume of -1.
      out.push_back({blackout ? blackout->color().a : 1.0f, music && *music ? music->Source()->volume() : -1.0f,
                     hub().Loader() != nullptr, t != nullptr});
    });
    click(itemGraphic(itemIndex));
    for (int i = 0; i < 60 && !hub().Loader(); ++i) frames(1);
    // The hook captures locals by reference, so it must be gone before this function returns.
    engine->removeHook(hook);
    return out;
  }

  TitleScreenController* title = nullptr;
};

TEST_F(Title, ComesInWithItsMenuVersionMusicAndFirstBackground) {
  EXPECT_THAT(labels(), ::testing::ElementsAre("Play Chapter One", "Play Chapter Two", "Quit"));
  for (const auto& i : title->MenuItems()) EXPECT_EQ(i->node().parent(), title->m_MenuItemContainer.get());
  EXPECT_FALSE(title->m_MenuItemButton->gameObject().activeSelf());
  EXPECT_EQ(title->m_VersionLabel->text(), "v1.2.0");
  EXPECT_FLOAT_EQ(title->m_BlackOutImage->color().a, 0.0f);
  EXPECT_FLOAT_EQ(background(1), 1.0f);
  EXPECT_FLOAT_EQ(background(2), 0.0f);
  const AudioObjectHandle& music = title->TitleMusicAudioObject();
  ASSERT_TRUE(music);
  EXPECT_EQ(music.Get()->Loops, -1);
  EXPECT_EQ(music.Clip()->name(), "MUS_Title_Music_Sketches");
  EXPECT_TRUE(music.Source()->isPlaying());
  EXPECT_TRUE(audio().Listener->enabled());
  EXPECT_FALSE(hub().isPauseReady());
  EXPECT_TRUE(engine->service<ink::Input>().cursorVisible());
  EXPECT_EQ(engine->service<ink::Input>().cursorLock(), ink::CursorLockMode::None);
  // The light flickers and the backgrounds breathe for as long as the title is up.
  const float flicker = title->m_LightFlickerImage->color().a;
  EXPECT_GE(flicker, 0.1f);
  EXPECT_LE(flicker, 0.35f);
  seconds(0.05);
  // Three frames later the alpha must differ, which shows that the flicker is running and not just
  // resting at a value within its range.
  EXPECT_NE(title->m_LightFlickerImage->color().a, flicker);
  seconds(2.0);
  EXPECT_GT(title->m_BackgroundContainer->localScale().x, 1.0f);
}

TEST_F(Title, TheVersionIsWrittenOnEveryShowing) {
  for (int showing = 0; showing < 2; ++showing) {
    // Stale text makes sure that the version read below was written by the new showing and not
    // left over from the content.
    title->m_VersionLabel->setText("stale");
    title->Kill();
    frames(1);
    // Kill ends the old screen, so the fixture's pointer is replaced before anything reads it
    // again.
    title = hub().UIManager->Show<TitleScreenController>(TitleScreenController::ASSET_KEY, "VIEW", nullptr);
    EXPECT_EQ(title->m_VersionLabel->text(), GameManager::GetProjectVersion());
  }
}

TEST_F(Title, HoveringAChapterCrossFadesToItsBackgroundAndQuitChangesNothing) {
  pointAt(itemGraphic(1));
  // Samples the cross-fade partway: 15 frames here and 16 below, plus the one in pointAt, take it
  // just past half a second, when both alphas must have arrived.
  seconds(0.25);
  EXPECT_GT(background(2), 0.2f);
  EXPECT_LT(background(2), 1.0f);
  EXPECT_LT(background(1), 0.8f);
  seconds(0.27);
  EXPECT_FLOAT_EQ(background(2), 1.0f);
  EXPECT_FLOAT_EQ(background(1), 0.0f);
  // Quit has no background of its own, so after more than a full fade's time chapter two's picture
  // must still be up.
  pointAt(itemGraphic(2));
  seconds(0.6);
  EXPECT_FLOAT_EQ(background(2), 1.0f);
  EXPECT_FLOAT_EQ(background(1), 0.0f);
  pointAt(itemGraphic(0));
  seconds(0.52);
  EXPECT_FLOAT_EQ(background(1), 1.0f);
  EXPECT_FLOAT_EQ(background(2), 0.0f);
}

TEST_F(Title, ThePauseInputDoesNothingOnTheTitle) {
  script->tap("escape");
  frames(2);
  EXPECT_FALSE(hub().isPaused());
  EXPECT_EQ(shown<TitleScreenController>("VIEW"), title);
}

TEST_F(Title, QuitQuitsAndLeavesOnlyTheClickedItemHighlighted) {
  click(itemGraphic(2));
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_FALSE(item(2).IsArmed());
  EXPECT_EQ(item(2).m_Label->color(), item(2).m_HighlightedColor);
  // The items that were not clicked stay armed and in their normal colour.
  for (std::size_t i : {0u, 1u}) {
    EXPECT_TRUE(item(i).IsArmed()) << i;
    EXPECT_EQ(item(i).m_Label->color(), item(i).m_NormalColor) << i;
  }
}

TEST_F(Title, ChoosingChapterTwoFadesToBlackAndSilencesTheMusicBeforeTheLoaderShows) {
  // A copy of the title's handle, kept so that the voice can be checked after the title itself has
  // gone.
  AudioObjectHandle music = title->TitleMusicAudioObject();
  std::vector<Frame> way = choose(1);
  ASSERT_TRUE(hub().Loader()) << "the loader never came";
  auto firstLoader = std::find_if(way.begin(), way.end(), [](const Frame& f) { return f.loaderShown; });
  ASSERT_NE(firstLoader, way.end());
  // Also makes the step back to the frame before the loader valid, since that needs at least one
  // frame recorded ahead of it.
  ASSERT_GT(firstLoader - way.begin(), 20) << "about half a second of fading first";
  for (auto f = way.begin(); f != firstLoader; ++f) {
    EXPECT_TRUE(f->titleShown);
    // The first frame has no predecessor to compare with. From then on the blackout may only rise
    // and the music only fall, so a flash or a restart on the way out fails here.
    if (f != way.begin()) {
      EXPECT_GE(f->blackout, (f - 1)->blackout);
      EXPECT_LE(f->musicVolume, (f - 1)->musicVolume);
    }
  }
  const Frame& before = *(firstLoader - 1);
  EXPECT_GT(before.blackout, 0.99f);  // black by the frame the loader takes over
  EXPECT_LT(before.musicVolume, 0.05f);
  EXPECT_FALSE(firstLoader->titleShown);
  EXPECT_EQ(firstLoader->musicVolume, -1.0f);
  EXPECT_FALSE(music) << "the music voice went back to the pool";
  EXPECT_FALSE(audio().Listener->enabled());
  ASSERT_TRUE(hub().Loader()->PendingLoad() || hub().Loader()->m_ControlsImage->enabled());
  EXPECT_TRUE(hub().Loader()->m_ControlsImage->enabled()) << "a first load from the title shows the controls";
}

TEST_F(Title, ChoosingChapterOneFadesToBlackAndLoadsItWithTheControlsPicture) {
  std::vector<Frame> way = choose(0);
  ASSERT_TRUE(hub().Loader());
  auto firstLoader = std::find_if(way.begin(), way.end(), [](const Frame& f) { return f.loaderShown; });
  // The loader must not be there in the first recorded frame, or there would be no earlier frame
  // to read the blackout from.
  ASSERT_NE(firstLoader, way.begin());
  EXPECT_GT((firstLoader - 1)->blackout, 0.99f);
  EXPECT_FALSE(firstLoader->titleShown);
  EXPECT_TRUE(hub().Loader()->m_ControlsImage->enabled());
  for (int i = 0; i < 600 && engine->scenes().activeScene().name() != "ChapterOne"; ++i) frames(1);
  EXPECT_EQ(engine->scenes().activeScene().name(), "ChapterOne");
}

TEST_F(Title, AChapterIsStartedOnceWhateverIsClickedWhileTheTitleFades) {
  click(itemGraphic(1));
  // The first click has taken only two frames, so this one lands while the title is still fading.
  // Chapter two must win, as it was chosen first.
  click(itemGraphic(0));
  for (int i = 0; i < 60 && !hub().Loader(); ++i) frames(1);
  ASSERT_TRUE(hub().Loader());
  // Waits for any scene to replace the main menu, not for chapter two in particular, so that
  // loading the wrong chapter shows up in the check below.
  for (int i = 0; i < 900 && engine->scenes().activeScene().name() == "MainMenu"; ++i) frames(1);
  EXPECT_EQ(engine->scenes().activeScene().name(), "ChapterTwo");
}

TEST_F(Title, DisposingStopsTheMusicAndTheFlicker) {
  AudioObjectHandle music = title->TitleMusicAudioObject();
  ink::ui::Image* flicker = title->m_LightFlickerImage.get();
  title->Dispose();
  EXPECT_FALSE(music);
  // Zero means that no tween was left on the image to kill, so Dispose had already ended the
  // flicker.
  EXPECT_EQ(ink::tween::killTarget(*flicker), 0);
}

}  // namespace
