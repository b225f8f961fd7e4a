/*
 * Checks how stored display preferences become calls on a display backend, and how the static
 * preference helpers treat missing keys. The fixture puts a fake backend with three modes behind
 * the display service. A test then writes preference keys, runs InitializeResolution on a fresh
 * PlayerSettings and reads the outcome from the backend's calls, the log and the store. A reboot
 * replaces the engine but keeps the backend, which separates what reached the preference file from
 * what was only held in memory.
 */
#include <gmock/gmock.h>

#include "engine/display/display.hpp"
#include "engine/display/display_module.hpp"
#include "engine/display/null_display_backend.hpp"
#include "engine/io/preference_store.hpp"
#include "framework/data/player_settings.hpp"
#include "framework/data/preferences_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Data {
namespace {

class Settings : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ink::installDisplayModule(*engine);
    backend = std::make_shared<ink::NullDisplayBackend>(
        std::vector<ink::Resolution>{{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}}, ink::Resolution{1920, 1080, 60});
    engine->service<ink::Display>().setBackend(backend);
  }
  // A new boot over the same preference file.
  void reboot() {
    // The old engine is destroyed before its successor is built, so the two never overlap. Its
    // services go with it, which is why the display module and the backend are installed again
    // below.
    engine.reset();
    engine = std::make_unique<ink::Engine>(config());
    ink::installDisplayModule(*engine);
    engine->service<ink::Display>().setBackend(backend);
    // Cleared last, so that what a test reads after a reboot comes from the new run alone.
    log.clear();
    backend->clearCalls();
  }
  std::shared_ptr<ink::NullDisplayBackend> backend;
};

TEST_F(Settings, DefaultsAndQualityNames) {
  PlayerSettings s;
  EXPECT_TRUE(s.DoF);
  EXPECT_TRUE(s.Bloom);
  EXPECT_TRUE(s.Crosshair);
  EXPECT_FALSE(s.Subtitles);
  EXPECT_FLOAT_EQ(s.Volume, 1.0f);
  EXPECT_FLOAT_EQ(s.Sensitivity, 0.3f);
  EXPECT_EQ(s.Quality().at(3), "PC-Low");
  EXPECT_EQ(s.Quality().size(), 6u);
}

TEST_F(Settings, FirstRunSeedsTheDisplayKeysAndTheNextRunAppliesThem) {
  PlayerSettings first;
  first.InitializeResolution();
  EXPECT_TRUE(log.contains("Initializing Fullscreen"));
  EXPECT_TRUE(log.contains("Initializing Resolution Width"));
  EXPECT_TRUE(log.contains("Initializing Resolution Height"));
  // The index counts from zero in the fixture's mode list, so 1920x1080, the third entry, is 2.
  EXPECT_TRUE(log.contains("Fullscreen: True\nResolution :1920 x 1080\nResolution Index: 2"));
  EXPECT_EQ(first.currentResolution, 2);
  EXPECT_THAT(backend->calls(), ::testing::Contains(::testing::HasSubstr("setResolution 1920x1080")));

  // These values differ from the ones just seeded, so a second run that fell back to the defaults
  // would be noticed.
  engine->prefs().setInt(PlayerSettings::FULLSCREEN, 0);
  engine->prefs().setInt(PlayerSettings::RESOLUTION_WIDTH, 1280);
  engine->prefs().setInt(PlayerSettings::RESOLUTION_HEIGHT, 720);
  engine->prefs().save();
  reboot();
  PlayerSettings second;
  second.InitializeResolution();
  EXPECT_EQ(log.count("Initializing"), 0);
  EXPECT_FALSE(second.isFullscreen());
  EXPECT_EQ(second.currentResolution, 1);
  EXPECT_THAT(backend->calls(), ::testing::Contains(::testing::HasSubstr("setResolution 1280x720 Windowed")));
}

TEST_F(Settings, AnUnlistedSizeIsStillAppliedButAnUnusableOneFallsBack) {
  engine->prefs().setInt(PlayerSettings::FULLSCREEN, 1);
  engine->prefs().setInt(PlayerSettings::RESOLUTION_WIDTH, 1000);
  engine->prefs().setInt(PlayerSettings::RESOLUTION_HEIGHT, 700);
  PlayerSettings unlisted;
  unlisted.InitializeResolution();
  // 1000x700 matches none of the three modes, so the index reads 0 even though entry 0, 800x600,
  // is not the size applied.
  EXPECT_EQ(unlisted.currentResolution, 0);
  EXPECT_THAT(backend->calls(), ::testing::Contains(::testing::HasSubstr("setResolution 1000x700")));

  backend->clearCalls();
  // Text where a number belongs, plus a negative height. The size applied instead is 800x600,
  // which is also the first listed mode.
  engine->prefs().setString(PlayerSettings::RESOLUTION_WIDTH, "wide");
  engine->prefs().setInt(PlayerSettings::RESOLUTION_HEIGHT, -5);
  PlayerSettings broken;
  broken.InitializeResolution();
  EXPECT_THAT(backend->calls(), ::testing::Contains(::testing::HasSubstr("setResolution 800x600")));
  EXPECT_TRUE(log.contains("is not usable"));
}

TEST_F(Settings, TheSummarySaysWhatTheCommandLineAppliedOverTheStoredSettings) {
  engine->service<ink::Display>().pin({ink::Resolution{640, 360, 0}, ink::FullScreenMode::Windowed});
  PlayerSettings s;
  s.InitializeResolution();
  EXPECT_TRUE(log.contains("Fullscreen: True\nResolution :1920 x 1080\nResolution Index: 2\n"
                           "Applied for this run (command line): windowed 640 x 360"));
  EXPECT_EQ(engine->prefs().getInt(PlayerSettings::RESOLUTION_WIDTH), 1920) << "what is stored stays";

  // The pin belongs to the display service of the old engine, so the next boot starts without it.
  reboot();
  PlayerSettings unpinned;
  unpinned.InitializeResolution();
  EXPECT_EQ(log.count("Applied for this run"), 0);
}

TEST_F(Settings, PreferencesManagerCreatesMissingKeysExceptForBools) {
  EXPECT_FALSE(PreferencesManager::GetBool("FLAG"));
  // Asked after the GetBool above, to show that reading a missing bool leaves no key behind, while
  // GetInt below stores its 0.
  EXPECT_FALSE(PreferencesManager::HasKey("FLAG"));
  EXPECT_EQ(PreferencesManager::GetInt("COUNT"), 0);
  EXPECT_TRUE(PreferencesManager::HasKey("COUNT"));
  PreferencesManager::Save("COUNT", 3);
  reboot();  // every Save is flushed at once
  EXPECT_EQ(PreferencesManager::GetInt("COUNT"), 3);
  EXPECT_TRUE(PreferencesManager::GetBool("COUNT"));
  PlayerSettings s;
  s.setIsFullscreen(false);
  // The default of -1 tells a stored 0 apart from a key that was not written.
  EXPECT_EQ(engine->prefs().getInt(PlayerSettings::FULLSCREEN, -1), 0);
}

}  // namespace
}  // namespace QEL::Data
