/*
 * Checks quality levels as they are read from a settings file, selected by index or by name, and
 * passed to the backend. The fixture takes the settings as text, so a test can run the display
 * service on good or broken content. The last test reads the shipped file directly and needs no
 * engine.
 */
#include <gmock/gmock.h>

#include "engine/display/display.hpp"
#include "engine/display/display_module.hpp"
#include "engine/display/null_display_backend.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

class QualityTest : public EngineTest {
 protected:
  // The file is written first so that it is in place when the module is installed. A test must
  // call this before it uses display, which is null until then.
  void install(std::string_view settings) {
    writeContent("ProjectSettings/QualitySettings.json", settings);
    installDisplayModule(*engine);
    display = &engine->service<Display>();
    display->setBackend(backend);
    backend->clearCalls();
  }
  std::shared_ptr<NullDisplayBackend> backend = std::make_shared<NullDisplayBackend>();
  Display* display = nullptr;
};

// Indices run from 0 to 5, so the default picks PC-High, the last name.
constexpr const char* kSixLevels =
    R"({"levels": ["Android-Low", "Android-Medium", "Android-High", "PC-Low", "PC-Medium", "PC-High"], "default": 5})";

TEST_F(QualityTest, LevelsByIndexAndNameFromContent) {
  install(kSixLevels);
  EXPECT_THAT(display->qualityNames(), ElementsAre("Android-Low", "Android-Medium", "Android-High", "PC-Low",
                                                   "PC-Medium", "PC-High"));
  EXPECT_EQ(display->qualityLevel(), 5);
  EXPECT_EQ(display->qualityName(), "PC-High");
  EXPECT_EQ(display->qualityIndex("Android-High"), 2);
  EXPECT_TRUE(display->setQualityLevel(3));
  EXPECT_EQ(display->qualityName(), "PC-Low");
  // The false reaches the backend as "cheap"; leaving the argument out gives "expensive".
  EXPECT_TRUE(display->setQualityLevel("Android-Medium", false));
  EXPECT_EQ(display->qualityLevel(), 1);
  EXPECT_THAT(backend->calls(), ElementsAre("quality 3 expensive", "quality 1 cheap"));
}

TEST_F(QualityTest, UnknownLevelIsAnErrorAndKeepsTheCurrentOne) {
  install(kSixLevels);
  // 6 is the first index past the end and -1 the first below the start, so both edges of the range
  // are tried.
  EXPECT_FALSE(display->setQualityLevel(6));
  EXPECT_FALSE(display->setQualityLevel(-1));
  EXPECT_FALSE(display->setQualityLevel("Ultra"));
  EXPECT_EQ(display->qualityLevel(), 5);
  EXPECT_TRUE(backend->calls().empty());
  EXPECT_TRUE(log.contains("Display: there is no quality level 6 (6 are named)"));
  EXPECT_TRUE(log.contains("Display: there is no quality level named 'Ultra'"));
}

TEST_F(QualityTest, ChangeIsSignalledOncePerNewLevel) {
  install(kSixLevels);
  std::vector<int> seen;
  display->qualityChanged.connect([&](int level) { seen.push_back(level); });
  display->setQualityLevel(2);
  // Asking for the current level again signals nothing, so three calls give two values.
  display->setQualityLevel(2);
  display->setQualityLevel("PC-Medium");
  EXPECT_THAT(seen, ElementsAre(2, 4));
}

TEST_F(QualityTest, BadSettingsFileIsReportedAndNamesNoLevels) {
  // With one level, 0 is the sole valid default. The 3 discards the whole file, so even the
  // well-formed name Low is not kept.
  install(R"({"levels": ["Low"], "default": 3})");
  EXPECT_TRUE(display->qualityNames().empty());
  EXPECT_TRUE(log.contains("\"default\" is not the index of a level"));
}

TEST(QualitySettingsFile, ShippedLevelsAreTheSixInOrder) {
  LogCapture log;
  const QualitySettings s =
      loadQualitySettings(std::string(INKTIDE_SOURCE_DIR) + "/content/ProjectSettings/QualitySettings.json");
  // Levels can be picked by index, so inserting or moving a name in the shipped file would change
  // what a number selects.
  EXPECT_THAT(s.levels, ElementsAre("Android-Low", "Android-Medium", "Android-High", "PC-Low", "PC-Medium", "PC-High"));
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace ink::test
