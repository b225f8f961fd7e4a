/*
 * Opens the shipped pause menu through the hub, the pause key or the Resume control, and checks
 * its slide, its controls and what each control writes to the settings, the display and the audio
 * listener. The entrance and the exit take half a second each, and controls are listened to only
 * after the entrance, so most tests open the menu with openMenu(), which waits 0.6 s. Those that
 * look at the entrance itself call Pause() and fetch the menu at once. The paused flag and the
 * menu's presence are checked apart, since they can change at different times.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.hpp"
#include "engine/io/preference_store.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/menus/pause_fixture.hpp"

namespace {

class PauseMenu : public PauseTest {};

TEST_F(PauseMenu, PauseTwiceOpensOneMenuAndUnpauseWithoutOneDoesNothing) {
  hub().Unpause();
  EXPECT_FALSE(hub().isPaused());
  EXPECT_EQ(menusShown(), 0);

  hub().Pause();
  // A second call in the same frame, before the first menu has moved, must reuse that menu.
  hub().Pause();
  frames(1);
  EXPECT_TRUE(hub().isPaused());
  EXPECT_EQ(menusShown(), 1);
  // The hub's own pointer and the child found on the pause layer must be the same menu.
  EXPECT_EQ(hub().PauseMenu(), menu());
}

// The shipped menu drops in from above by the height of its panel, which leaves only a sliver of it on the screen,
// and goes back up the same way.
TEST_F(PauseMenu, TheShippedMenuSlidesInFromAboveTheScreenAndOutAgain) {
  hub().Pause();
  ink::ui::RectTransform& visuals = *menu()->m_Visuals;
  const float height = visuals.sizeDelta().y;
  // Guards the checks on fractions of the height, which would mean little for a collapsed panel.
  ASSERT_GT(height, 300.0f);
  EXPECT_FLOAT_EQ(visuals.anchoredPosition().y, height) << "the entrance starts a panel's height up";
  seconds(0.25);
  EXPECT_GT(visuals.anchoredPosition().y, 0.0f);
  // Half a second of out-quad leaves (1 - 0.5)² = 0.25 of the way at 0.25 s, so the panel is a
  // quarter of its height up, well under the half allowed.
  EXPECT_LT(visuals.anchoredPosition().y, height * 0.5f) << "out-quad: most of the way in at half time";
  seconds(0.3);
  EXPECT_FLOAT_EQ(visuals.anchoredPosition().y, 0.0f);
  hub().Unpause();
  seconds(0.25);
  EXPECT_GT(visuals.anchoredPosition().y, 0.0f);
  // In-quad has covered 0.5² = 0.25 of the way out at half time, the same height as on the way in.
  EXPECT_LT(visuals.anchoredPosition().y, height * 0.5f) << "in-quad: slow to leave";
}

// What the player sees of the shipped template: every control lights up clearly under the pointer, and the
// dropdowns open an opaque list in the menu's own type.
TEST_F(PauseMenu, EveryControlShowsTheHoverAndTheListsAreOpaqueInTheMenusType) {
  GameMenuController& m = openMenu();
  // The mean of the three colour channels; alpha plays no part.
  auto brightness = [](const glm::vec4& c) { return (c.r + c.g + c.b) / 3.0f; };
  const auto controls = m.gameObject().getComponentsInChildren<ink::ui::Selectable>();
  // Keeps the loop from passing on an empty or nearly empty list.
  ASSERT_GE(controls.size(), 12u);
  for (const ink::ui::Selectable* control : controls) {
    SCOPED_TRACE(control->gameObject().name());
    ASSERT_NE(control->targetGraphic(), nullptr);
    const glm::vec4 colour = control->targetGraphic()->color();
    // The tint multiplies the graphic's own colour, so the gain is measured on the product. On a
    // grey of 0.2, a tint rising from 0.7 to 1.0 adds only 0.06 and fails, although the tints
    // themselves differ clearly.
    EXPECT_GT(brightness(colour * control->colors.highlightedColor) - brightness(colour * control->colors.normalColor),
              0.08f);
  }
  for (const auto& dropdown : {m.m_Quality, m.m_Resolution}) {
    ink::ui::Dropdown& list = *dropdown->Dropdown;
    EXPECT_EQ(list.listColor.a, 1.0f);
    ASSERT_NE(list.itemText(), nullptr);
    // The list's entries must match the caption of the closed dropdown in size and colour.
    EXPECT_EQ(list.itemText()->fontSize(), dropdown->CaptionText->fontSize());
    EXPECT_EQ(list.itemText()->color(), dropdown->CaptionText->color());
  }
}

TEST_F(PauseMenu, ThePauseInputOpensAndClosesItAndThePointerEndsLocked) {
  hub().UnlockPause();
  script->tap("escape");
  frames(2);
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(hub().isPaused());
  EXPECT_TRUE(input().cursorVisible());
  EXPECT_EQ(input().cursorLock(), ink::CursorLockMode::None);
  seconds(0.6);

  script->tap("escape");
  frames(2);
  // The pause input ends the paused state at once, while the menu stays for its exit. Code that
  // waits for the menu to be gone must not rely on isPaused() alone.
  EXPECT_FALSE(hub().isPaused());
  EXPECT_NE(menu(), nullptr) << "the menu plays out before it goes";
  seconds(0.6);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(hub().PauseMenu(), nullptr);
  EXPECT_FALSE(input().cursorVisible());
  EXPECT_EQ(input().cursorLock(), ink::CursorLockMode::Locked);

  script->tap("escape");
  frames(2);
  EXPECT_NE(menu(), nullptr) << "a closed menu can be opened again";
}

TEST_F(PauseMenu, TheResumeControlClosesItAsThePauseInputDoes) {
  GameMenuController& m = openMenu();
  clickButton(m.ResumeBtn);
  // Unlike the pause input, Resume keeps the game paused until the exit has finished.
  EXPECT_TRUE(hub().isPaused()) << "still paused while the menu leaves";
  seconds(0.25);
  // The pause input halfway through the exit neither restarts nor doubles it.
  hub().Unpause();
  EXPECT_FALSE(hub().isPaused());
  // This makes 0.55 s since the click, enough for one exit. Had the call above restarted it at
  // 0.25 s, it would run until 0.75 s and the menu would still be here.
  seconds(0.3);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(hub().PauseMenu(), nullptr);
  EXPECT_FALSE(hub().isPaused());
  EXPECT_FALSE(input().cursorVisible());
  EXPECT_EQ(input().cursorLock(), ink::CursorLockMode::Locked);
}

TEST_F(PauseMenu, OpeningShowsTheSettingsAndChangesNone) {
  settings().Sensitivity = 0.7f;
  settings().Volume = 0.4f;
  settings().Crosshair = false;
  settings().Subtitles = true;
  // Set apart from the stored volume of 0.4 on purpose: if filling the slider fired its listener,
  // this would become 0.4 and the check at the end would fail.
  ink::AudioListener::setVolume(0.9f);
  display().setQualityLevel(2);
  display().setResolution(1280, 720, false);

  GameMenuController& m = openMenu();

  EXPECT_FLOAT_EQ(m.m_Sensitivity->value(), 0.7f);
  EXPECT_FLOAT_EQ(m.m_MasterVolume->value(), 0.4f);
  EXPECT_FALSE(m.m_Crosshair->isOn());
  EXPECT_TRUE(m.m_Subtitles->isOn());
  EXPECT_FALSE(m.m_Fullscreen->isOn());
  EXPECT_EQ(m.m_Quality->Dropdown->options.size(), 6u);
  EXPECT_EQ(m.m_Quality->Dropdown->value(), 2);
  EXPECT_EQ(m.m_Quality->CaptionText->text(), "Android-High");
  // The quality level is taken from the display, which was set to 2 above, and copied into the
  // settings.
  EXPECT_EQ(settings().currentQuality, 2);
  const auto& options = m.m_Resolution->Dropdown->options;
  ASSERT_EQ(options.size(), settings().Resolutions().size());
  // The selected index is looked up in the options rather than fixed, since the list follows the
  // display's modes.
  const int shownIndex = m.m_Resolution->Dropdown->value();
  EXPECT_EQ(options[static_cast<size_t>(shownIndex)].text, "1280x720");
  EXPECT_EQ(m.m_Resolution->CaptionText->text(), "1280x720");
  // Nothing the plain controls drive moved.
  EXPECT_FLOAT_EQ(settings().Sensitivity, 0.7f);
  EXPECT_FLOAT_EQ(settings().Volume, 0.4f);
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), 0.9f);
  EXPECT_FALSE(settings().Crosshair);
}

TEST_F(PauseMenu, ControlsWaitForTheEntranceThenApplyEachChange) {
  // Not openMenu(), which would wait out the very entrance this test needs to catch.
  hub().Pause();
  GameMenuController* m = menu();
  ASSERT_NE(m, nullptr);
  m->m_MasterVolume->setValue(0.2f);
  EXPECT_FLOAT_EQ(settings().Volume, 1.0f) << "no listener before the menu has arrived";
  seconds(0.6);

  m->m_Sensitivity->setValue(0.5f);
  // Differs from the early 0.2, so the checks below can only be met by this change.
  m->m_MasterVolume->setValue(0.25f);
  m->m_Subtitles->setIsOn(true);
  m->m_Crosshair->setIsOn(false);
  m->m_Quality->Dropdown->setValue(3);

  EXPECT_FLOAT_EQ(settings().Sensitivity, 0.5f);
  EXPECT_FLOAT_EQ(settings().Volume, 0.25f);
  // A volume change goes to two places, the stored setting and the live listener.
  EXPECT_FLOAT_EQ(ink::AudioListener::volume(), 0.25f);
  EXPECT_TRUE(settings().Subtitles);
  EXPECT_FALSE(settings().Crosshair);
  EXPECT_EQ(settings().currentQuality, 3);
  EXPECT_EQ(display().qualityLevel(), 3);
  EXPECT_EQ(m->m_Quality->CaptionText->text(), "PC-Low");
}

TEST_F(PauseMenu, AResolutionIsAppliedUnstoredWhileFullScreenIsStored) {
  ink::PreferenceStore& prefs = engine->prefs();
  // Read before the menu opens, to compare with after a resolution has been picked.
  const int storedWidth = prefs.getInt("RESOLUTION_WIDTH");
  const int storedHeight = prefs.getInt("RESOLUTION_HEIGHT");
  // Full screen must be stored as on at first, or the 0 at the end would prove nothing.
  ASSERT_EQ(prefs.getInt("FULLSCREEN"), 1);
  GameMenuController& m = openMenu();
  const auto& modes = settings().Resolutions();
  const int pick = 1;
  // Makes index 1 valid and neither the first nor the last mode, so a choice that falls back to an
  // end of the list is noticed.
  ASSERT_GT(modes.size(), 2u);

  m.m_Resolution->Dropdown->setValue(pick);
  EXPECT_EQ(display().width(), modes[pick].width);
  EXPECT_EQ(display().height(), modes[pick].height);
  EXPECT_TRUE(display().fullScreen()) << "the mode stays as it was";
  EXPECT_EQ(m.m_Resolution->CaptionText->text(),
            std::to_string(modes[pick].width) + "x" + std::to_string(modes[pick].height));
  // The display has changed but the preferences have not: a resolution picked here is not written
  // to the store.
  EXPECT_EQ(prefs.getInt("RESOLUTION_WIDTH"), storedWidth);
  EXPECT_EQ(prefs.getInt("RESOLUTION_HEIGHT"), storedHeight);

  m.m_Fullscreen->setIsOn(false);
  EXPECT_FALSE(display().fullScreen());
  EXPECT_FALSE(settings().isFullscreen());
  EXPECT_EQ(prefs.getInt("FULLSCREEN"), 0);
}

TEST_F(PauseMenu, RenderingTogglesFollowWhatTheCameraSupports) {
  // Headless the game camera reports no post-processing: the options are greyed out and forced off.
  {
    // The reference lives only in this block, because the menu it names is gone after the exit
    // below.
    GameMenuController& m = openMenu();
    EXPECT_FALSE(settings().DoF);
    EXPECT_FALSE(settings().Bloom);
    EXPECT_FALSE(settings().SSAO);
    for (ink::ui::Toggle* t : {m.m_DepthOfField.get(), m.m_Bloom.get(), m.m_SSAO.get()}) {
      EXPECT_FALSE(t->isOn());
      EXPECT_FALSE(t->interactable());
    }
    EXPECT_TRUE(m.m_HDR->interactable()) << "the null display draws HDR targets";
    hub().Unpause();
    // Lets the exit finish, so the next openMenu() builds a menu that reads the settings changed
    // in between.
    seconds(0.6);
  }
  settings().isPostProcessSupported = true;
  // One on and one off, so that opening is seen to copy each value and not a common default.
  settings().DoF = true;
  settings().Bloom = false;
  GameMenuController& m = openMenu();
  EXPECT_TRUE(m.m_DepthOfField->interactable());
  EXPECT_TRUE(m.m_DepthOfField->isOn());
  EXPECT_FALSE(m.m_Bloom->isOn());
  m.m_DepthOfField->setIsOn(false);
  m.m_Bloom->setIsOn(true);
  // Flipped from whatever it is, as this test does not set HDR beforehand.
  m.m_HDR->setIsOn(!settings().HDR);
  EXPECT_FALSE(settings().DoF);
  EXPECT_TRUE(settings().Bloom);
  EXPECT_EQ(settings().HDR, m.m_HDR->isOn());
}

TEST_F(PauseMenu, ClearingTheGameUIRemovesTheMenuAtOnce) {
  openMenu();
  hub().ClearAllGameUI();
  // A single frame is enough, where Unpause() would need the half second of the exit.
  frames(1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(hub().PauseMenu(), nullptr);
}

}  // namespace
