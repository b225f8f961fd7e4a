/*
 * Checks the display service from both sides: the values it reports to callers and the calls it
 * passes to its backend. A NullDisplayBackend stands in for a real screen and keeps each call as a
 * line of text, which the tests compare in order. Requests go through size, window mode, pinning,
 * frame rate and quitting.
 */
#include <gmock/gmock.h>

#include "engine/display/display.hpp"
#include "engine/display/display_module.hpp"
#include "engine/display/null_display_backend.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

using ::testing::ElementsAre;

class DisplayTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installDisplayModule(*engine);
    display = &engine->service<Display>();
    display->setBackend(backend);
    // Attaching a backend sends it the quality level and the target frame rate. Without this those
    // two lines would lead the list in the tests that compare calls.
    backend->clearCalls();
  }
  // The second argument is the screen's current mode. Its 144 Hz is the rate that shows up in the
  // recorded setResolution lines.
  std::shared_ptr<NullDisplayBackend> backend = std::make_shared<NullDisplayBackend>(
      std::vector<Resolution>{{800, 600, 75}, {1280, 720, 60}, {1920, 1080, 144}}, Resolution{1920, 1080, 144});
  Display* display = nullptr;
};

TEST_F(DisplayTest, ReportsTheBackendsModesInOrderWithRefreshRates) {
  EXPECT_THAT(display->resolutions(),
              ElementsAre(Resolution{800, 600, 75}, Resolution{1280, 720, 60}, Resolution{1920, 1080, 144}));
  EXPECT_EQ(display->currentResolution(), (Resolution{1920, 1080, 144}));
  EXPECT_EQ(display->width(), 1280);  // the window, not the screen
  EXPECT_EQ(display->height(), 720);
  EXPECT_FALSE(display->fullScreen());
}

TEST_F(DisplayTest, SetResolutionIsRecordedAtTheScreensDefaultRefreshRate) {
  // The boolean form maps true to FullScreenWindow, not to the exclusive mode.
  display->setResolution(800, 600, true);
  display->setResolution(1280, 720, FullScreenMode::Windowed);
  EXPECT_THAT(backend->calls(), ElementsAre("setResolution 800x600 FullScreenWindow 144Hz",
                                            "setResolution 1280x720 Windowed 144Hz"));
  EXPECT_EQ(display->width(), 1280);
  EXPECT_FALSE(display->fullScreen());
}

TEST_F(DisplayTest, WindowedModeLeavesTheScreensModeAloneExclusiveChangesIt) {
  display->setResolution(800, 600, FullScreenMode::FullScreenWindow);
  EXPECT_EQ(display->currentResolution(), (Resolution{1920, 1080, 144}));
  EXPECT_EQ(display->width(), 800);
  EXPECT_TRUE(display->fullScreen());
  // Exclusive mode sets the screen itself to 800x600, keeping its 144 Hz; the same size as
  // FullScreenWindow changed width() alone.
  display->setResolution(800, 600, FullScreenMode::ExclusiveFullScreen);
  EXPECT_EQ(display->currentResolution(), (Resolution{800, 600, 144}));
}

TEST_F(DisplayTest, FullScreenFlagSwitchesModeOnlyWhenItChanges) {
  // The display starts out windowed, so this call and the repeated true below reach no backend:
  // four requests leave two records.
  display->setFullScreen(false);
  display->setFullScreen(true);
  display->setFullScreen(true);
  EXPECT_TRUE(display->fullScreen());
  display->setFullScreen(false);
  EXPECT_THAT(backend->calls(), ElementsAre("fullScreenMode FullScreenWindow", "fullScreenMode Windowed"));
}

TEST_F(DisplayTest, PinnedSizeAndModeOutrankLaterRequests) {
  // The pin replaces both size and mode of the requests that follow. The two full-screen calls
  // leave no record because they resolve to Windowed, which is already in force. The pinned rate
  // of 0 comes out as the screen's 144 Hz.
  display->pin({Resolution{640, 360, 0}, FullScreenMode::Windowed});
  display->setResolution(1920, 1080, true);
  display->setFullScreen(true);
  display->setFullScreenMode(FullScreenMode::ExclusiveFullScreen);
  EXPECT_THAT(backend->calls(), ElementsAre("setResolution 640x360 Windowed 144Hz"));

  backend->clearCalls();
  display->pin({std::nullopt, FullScreenMode::FullScreenWindow});  // a mode alone keeps the requested size
  display->setResolution(800, 600, false);
  EXPECT_THAT(backend->calls(), ElementsAre("setResolution 800x600 FullScreenWindow 144Hz"));
}

TEST_F(DisplayTest, InvalidResolutionIsAnErrorAndChangesNothing) {
  // One zero side is enough to refuse the whole request before the backend hears of it.
  display->setResolution(0, 720, true);
  EXPECT_TRUE(backend->calls().empty());
  EXPECT_TRUE(log.contains("Display: cannot set a resolution of 0 x 720"));
}

TEST_F(DisplayTest, HdrSupportComesFromTheBackend) {
  EXPECT_TRUE(display->supportsHdrRenderTextures());
  display->setBackend(std::make_shared<NullDisplayBackend>(std::vector<Resolution>{}, Resolution{640, 480, 60}, false));
  EXPECT_FALSE(display->supportsHdrRenderTextures());
}

TEST_F(DisplayTest, TargetFrameRateIsKeptOnTheEngineAndPassedOn) {
  display->setTargetFrameRate(30);
  EXPECT_EQ(engine->targetFrameRate, 30);
  EXPECT_EQ(display->targetFrameRate(), 30);
  // Zero is turned into -1: that is what reads back and what the backend receives.
  display->setTargetFrameRate(0);
  EXPECT_EQ(display->targetFrameRate(), -1);
  EXPECT_THAT(backend->calls(), ElementsAre("targetFrameRate 30", "targetFrameRate -1"));
}

TEST_F(DisplayTest, QuitAsksTheEngineToStop) {
  EXPECT_FALSE(engine->quitRequested());
  display->quit();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(DisplayTest, ANewBackendLearnsTheCurrentSettings) {
  display->setTargetFrameRate(50);
  // Made after the frame rate was set, so it can know the 50 only if setBackend sends it on.
  auto next = std::make_shared<NullDisplayBackend>();
  display->setBackend(next);
  EXPECT_THAT(next->calls(), ElementsAre("quality 0 expensive", "targetFrameRate 50"));
}

}  // namespace
}  // namespace ink::test
