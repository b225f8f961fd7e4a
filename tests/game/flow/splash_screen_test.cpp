#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/splash_screen_controller.hpp"
#include "game/flow/title_screen_controller.hpp"
#include "tests/game/flow/screens_fixture.hpp"

namespace {

class Splash : public ScreensTest {
 protected:
  // Runs frames until `t` seconds have passed since the splash was first seen.
  void at(double t) {
    while (engine->time().time() - shownAt < t - 1e-4) frames(1);
  }
  float shownAt = 0.0f;
};

TEST_F(Splash, ThePointerShowsFreeFromTheFirstScreen) {
  ink::Input& input = engine->service<ink::Input>();
  input.setCursorLock(ink::CursorLockMode::Locked);  // as a window manager or an earlier screen may leave it
  input.setCursorVisible(false);
  boot();
  ASSERT_NE(shown<SplashScreenController>("VIEW"), nullptr);
  EXPECT_TRUE(input.cursorVisible());
  EXPECT_EQ(input.cursorLock(), ink::CursorLockMode::None);
}

TEST_F(Splash, AColdStartShowsTheSplashOverTheMainMenuAndHandsOverToTheTitleAfter15Seconds) {
  boot();
  SplashScreenController* splash = shown<SplashScreenController>("VIEW");
  ASSERT_NE(splash, nullptr);
  shownAt = engine->time().time();
  EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
  EXPECT_EQ(shown<TitleScreenController>("VIEW"), nullptr);
  ASSERT_TRUE(splash->Logo && splash->Logo2 && splash->WarningLbl);
  ink::ui::Image& logo = *splash->Logo;
  ink::ui::Image& logo2 = *splash->Logo2;
  ink::ui::Text& warning = *splash->WarningLbl;
  auto* sound = splash->getComponent<ink::AudioSource>();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->clip());

  struct Checkpoint {
    double t;
    float logoAlpha, logoScale, warningAlpha, warningScale;
    bool soundPlaying;
  };
  // Logos: in from 1 s over 1 s, out from 4 s, shrinking 0.5 -> 0.4 from 1 s to 6 s. Warning: from 6 s, in at 7 s,
  // out at 13 s, growing 1 -> 1.05 from 7 s to 15 s. The sting sounds at 1 s and again at 7 s.
  const Checkpoint timeline[] = {
      {0.5, 0.0f, 0.5f, 0.0f, 1.0f, false},       {2.5, 1.0f, 0.47f, 0.0f, 1.0f, true},
      {3.9, 1.0f, 0.442f, 0.0f, 1.0f, true},      {5.5, 0.0f, 0.41f, 0.0f, 1.0f, false},
      {6.5, 0.0f, 0.4f, 0.0f, 1.0f, false},       {7.2, 0.0f, 0.4f, -1.0f, 1.00125f, true},
      {8.5, 0.0f, 0.4f, 1.0f, 1.009375f, true},   {12.9, 0.0f, 0.4f, 1.0f, 1.036875f, false},
      {14.5, 0.0f, 0.4f, 0.0f, 1.046875f, false},
  };
  for (const Checkpoint& c : timeline) {
    at(c.t);
    SCOPED_TRACE(::testing::Message() << "at " << c.t << " s");
    EXPECT_NEAR(logo.color().a, c.logoAlpha, 0.02f);
    EXPECT_NEAR(logo.rectTransform().localScale().x, c.logoScale, 0.003f);
    EXPECT_EQ(logo2.color().a, logo.color().a);  // the two logos move as one
    EXPECT_EQ(logo2.rectTransform().localScale(), logo.rectTransform().localScale());
    if (c.warningAlpha >= 0.0f) {
      EXPECT_NEAR(warning.color().a, c.warningAlpha, 0.02f);
    }
    EXPECT_NEAR(warning.rectTransform().localScale().x, c.warningScale, 0.002f);
    EXPECT_EQ(sound->isPlaying(), c.soundPlaying);
    ASSERT_EQ(shown<SplashScreenController>("VIEW"), splash);
  }
  at(14.95);
  EXPECT_EQ(shown<TitleScreenController>("VIEW"), nullptr);
  at(15.05);
  EXPECT_EQ(shown<SplashScreenController>("VIEW"), nullptr);
  EXPECT_NE(shown<TitleScreenController>("VIEW"), nullptr);
}

std::string sceneText(const std::string& name) {
  std::ifstream file(std::filesystem::path(INKTIDE_SOURCE_DIR) / "content" / "Scenes" / (name + ".scene"));
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(Splash, WithTheSplashSwitchedOffTheTitleComesFirstOnAColdStart) {
  // The boot scene without the splash is the boot scene in every other respect.
  std::string boot = sceneText("InitializeGame");
  const std::string on = "\"m_ShowSpashScreen\": true";
  ASSERT_NE(boot.find(on), std::string::npos);
  boot.replace(boot.find(on), on.size(), "\"m_ShowSpashScreen\": false");
  EXPECT_EQ(sceneText("InitializeGameNoSplash"), boot);

  this->boot("InitializeGameNoSplash");
  EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
  EXPECT_EQ(shown<SplashScreenController>("VIEW"), nullptr);
  EXPECT_NE(shown<TitleScreenController>("VIEW"), nullptr);
}

TEST_F(Splash, AfterAReturnToTheMainMenuTheTitleComesFirst) {
  hub().isGameLoaded = true;
  boot();
  EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
  EXPECT_EQ(shown<SplashScreenController>("VIEW"), nullptr);
  EXPECT_NE(shown<TitleScreenController>("VIEW"), nullptr);
}

}  // namespace
