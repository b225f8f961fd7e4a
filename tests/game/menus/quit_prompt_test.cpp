/*
 * Drives the quit prompt with simulated clicks, key taps and elapsed time, then checks which
 * screens are up, the sound volume and the active scene. The first fixture reaches the prompt
 * through the pause menu's quit button and follows each answer, with Yes running through the fade
 * to a fresh title screen. The second builds a bare prompt from three objects and watches its show
 * and hide animation. The waits are matched to animation lengths, so changing those durations
 * shifts the values expected here.
 */
#include "game/menus/quit_prompt.hpp"

#include <gmock/gmock.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/ui/image.hpp"
#include "game/flow/title_screen_controller.hpp"
#include "tests/game/menus/pause_fixture.hpp"

namespace {

class QuitPromptFlow : public PauseTest {
 protected:
  // The pause menu is up and its quit button has brought the prompt in.
  QuitPromptController& openPrompt() {
    GameMenuController& m = openMenu();
    clickButton(m.QuitBtn);
    // Lets the entrance finish before a caller answers; input given earlier can go unheeded, as
    // the second escape tap in the pause input test does.
    seconds(0.6);
    QuitPromptController* p = prompt();
    // A throw, because the function returns a reference and gtest's ASSERT macros need a function
    // that returns void.
    if (!p) throw std::runtime_error("the quit prompt did not open");
    return *p;
  }
  std::string activeScene() const { return engine->scenes().activeScene().name(); }
};

TEST_F(QuitPromptFlow, YesFadesSoundAndPictureThenReturnsToTheTitle) {
  // A volume other than 1 shows that the fade scales the stored setting instead of starting from
  // full.
  settings().Volume = 0.8f;
  QuitPromptController& p = openPrompt();
  // Held as a Ref because the reset destroys the image: the closing check then reads it as false,
  // where a plain reference would dangle.
  ink::Ref<ink::ui::Image> fullBlocker = p.m_FullBlocker;
  EXPECT_FALSE(fullBlocker->enabled());
  ink::Ref<QEL::UI::Controls::BaseUIButton> yes = p.YesBtn;
  clickButton(yes);
  ink::ui::PointerEventData again;
  yes->onPointerClick(again);  // a second press before the prompt has gone changes nothing
  EXPECT_TRUE(p.isQuitting());
  seconds(0.5);  // the prompt's exit
  ASSERT_TRUE(fullBlocker);
  EXPECT_TRUE(fullBlocker->enabled());

  seconds(0.2);
  // Half of 0.8 is 0.4, expected 0.2 s into a fade that has reached 0 by 0.42 s; the tolerance
  // allows for frame timing.
  EXPECT_NEAR(ink::AudioListener::volume(), 0.8f * 0.5f, 0.06f);
  seconds(0.22);
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), 0.0f);
  EXPECT_EQ(activeScene(), "MainMenu") << "the scene changes only once the picture is black";
  ASSERT_TRUE(fullBlocker);
  // The sound ends before the picture does: the volume is already 0 while the blocker is still
  // partly transparent.
  EXPECT_LT(fullBlocker->color().a, 1.0f);

  ASSERT_TRUE(runUntil([this] { return hub().isGameLoaded && activeScene() == "MainMenu"; }, 30));
  frames(2);
  EXPECT_FALSE(fullBlocker) << "the reset removed every screen";
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(hub().isPaused());
  EXPECT_NE(shown<TitleScreenController>(UIConstants::UI_LAYER_VIEW), nullptr);
}

TEST_F(QuitPromptFlow, NoDismissesThePromptAndThePauseMenuStillWorks) {
  QuitPromptController& p = openPrompt();
  clickButton(p.NoBtn);
  seconds(0.6);
  EXPECT_EQ(prompt(), nullptr);
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(hub().isPaused());
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), 1.0f);

  GameMenuController& m = *menu();
  // Flipping a toggle and reading it back from the settings shows that the menu takes input again,
  // not merely that it is still there.
  m.m_Subtitles->setIsOn(true);
  EXPECT_TRUE(settings().Subtitles);
  clickButton(m.QuitBtn);
  seconds(0.6);
  EXPECT_NE(prompt(), nullptr) << "each press of quit shows a new prompt";
}

// The pause input never reaches the pause menu behind a prompt: waiting for an answer it means "No", and while the
// prompt comes in or fades out after "Yes" it does nothing.
TEST_F(QuitPromptFlow, ThePauseInputAnswersThePromptNotThePauseMenuBehindIt) {
  hub().UnlockPause();
  openPrompt();
  script->tap("escape");
  seconds(0.6);
  EXPECT_EQ(prompt(), nullptr) << "taken as No";
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(hub().isPaused());

  // No wait separates this click from the tap, so the tap falls within the entrance. After the 0.6
  // s wait the same key would count as No, as the first half showed.
  clickButton(menu()->QuitBtn);
  script->tap("escape");  // while the prompt still comes in
  seconds(0.6);
  QuitPromptController* p = prompt();
  ASSERT_NE(p, nullptr);
  clickButton(p->YesBtn);
  script->tap("escape");  // while it fades to black
  // Two frames are too short for the fade to finish, so p still points at a live prompt.
  frames(2);
  EXPECT_TRUE(p->isQuitting());
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(hub().isPaused());
  ASSERT_TRUE(runUntil([this] { return hub().isGameLoaded && activeScene() == "MainMenu"; }, 90));
}

TEST_F(QuitPromptFlow, ASecondBootReadsTheStoredDisplayModeAndResetsTheRest) {
  GameMenuController& m = openMenu();
  m.m_Fullscreen->setIsOn(false);
  m.m_MasterVolume->setValue(0.3f);
  m.m_Subtitles->setIsOn(true);
  // Kept to recognise the second boot, which installs a new settings object. The scene name cannot
  // tell the two apart, since the pause menu is already opened in MainMenu.
  auto before = hub().PlayerSettings;
  clickButton(m.QuitBtn);
  seconds(0.6);
  clickButton(prompt()->YesBtn);
  ASSERT_TRUE(runUntil([&] { return hub().PlayerSettings != before && activeScene() == "MainMenu"; }, 120));

  // Of the three changed values only the display mode survives: the volume goes from 0.3 back to 1
  // and the subtitles from on back to off.
  EXPECT_FALSE(settings().isFullscreen());
  EXPECT_FALSE(display().fullScreen());
  EXPECT_FLOAT_EQ(settings().Volume, 1.0f);
  EXPECT_FALSE(settings().Subtitles);
}

class StandaloneQuitPrompt : public PauseTest {};

TEST_F(StandaloneQuitPrompt, ShowsByGrowingAndHidesByShrinkingAway) {
  ink::GameObject& root = ink::GameObject::createWith<ink::ui::RectTransform>("Prompt");
  ink::GameObject& blocker = ink::GameObject::createWith<ink::ui::RectTransform>("Blocker");
  ink::GameObject& panel = ink::GameObject::createWith<ink::ui::RectTransform>("Panel");
  blocker.transform().setParent(&root.transform(), false);
  panel.transform().setParent(&root.transform(), false);
  // Kept inactive while the component is added and wired, so that it is activated with Blocker and
  // Visuals already set.
  root.setActive(false);
  QuitPrompt& q = root.addComponent<QuitPrompt>();
  q.Blocker = ink::Ref<ink::GameObject>(&blocker);
  q.Visuals = ink::Ref<ink::ui::RectTransform>(&static_cast<ink::ui::RectTransform&>(panel.transform()));
  root.setActive(true);
  EXPECT_FALSE(blocker.activeSelf());
  EXPECT_FALSE(panel.activeSelf());

  q.Show();
  EXPECT_TRUE(blocker.activeSelf());
  EXPECT_TRUE(panel.activeSelf());
  float largest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    largest = std::max(largest, panel.transform().localScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "out-back overshoots";
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);

  q.Hide();
  // After 0.25 s the panel must still be shrinking, and by 0.55 s both objects are off: they are
  // switched off at the end of the animation, not at its start.
  seconds(0.25);
  EXPECT_TRUE(panel.activeSelf());
  seconds(0.3);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(blocker.activeSelf());
}

}  // namespace
