#include "app/runner.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/autoplay_run.hpp"
#include "app/modules.hpp"
#include "engine/display/display.hpp"
#include "engine/app/engine.hpp"
#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_video.hpp"
#include "engine/scene/scene_manager.hpp"

namespace inktide {

namespace {
constexpr const char* kFirstScene = "InitializeGame";
constexpr double kHeadlessFrame = 1.0 / 60.0;
// Set by scripts/play: with no display to open, play headless instead of stopping.
constexpr const char* kHeadlessFallback = "INKTIDE_HEADLESS_FALLBACK";

bool setUpLog(const Options& options) {
  ink::LogLevel level;
  if (!ink::log::parseLevel(options.logLevel, level)) {
    std::fprintf(stderr, "inktide: unknown log level '%s' (info, warning, error, none)\n", options.logLevel.c_str());
    return false;
  }
  ink::log::setConsoleLevel(level);
  const auto dir = ink::paths::stateDir();
  if (ink::paths::ensureDir(dir)) ink::log::openFile((dir / "inktide.log").string());
  return true;
}

// What the player asked for on the command line holds for the run, over the stored display settings.
ink::Display::Pin displayPin(const Options& options) {
  ink::Display::Pin pin;
  if (options.width > 0) pin.size = ink::Resolution{options.width, options.height, 0};
  // A size alone asks for a window of that size: a full-screen window would take the screen's size instead.
  if (options.fullscreen && !options.windowed)
    pin.mode = ink::FullScreenMode::FullScreenWindow;
  else if (options.windowed || pin.size)
    pin.mode = ink::FullScreenMode::Windowed;
  return pin;
}

// A run without a screen of its own (headless, or drawn off-screen for a screenshot) reads the stored display
// settings but must not store what it found: the next start on a real screen would take them.
std::unique_ptr<ink::Engine> makeEngine(const Options& options, bool headless, bool onScreen) {
  ink::EngineConfig config;
  config.headless = headless;
  config.preferencesInMemory = !onScreen;
  if (options.seed) {
    config.seed = *options.seed;
    config.seeded = true;
  }
  auto engine = std::make_unique<ink::Engine>(config);
  installModules(*engine);
  engine->service<ink::Display>().pin(displayPin(options));
  return engine;
}

bool loadFirstScene(ink::Engine& engine, const Options& options, const AutoplayRun* bot) {
  if (bot) return engine.scenes().loadScene(bot->firstScene());
  return engine.scenes().loadScene(options.scene.empty() ? kFirstScene : options.scene);
}

int runHeadless(const Options& options) {
  auto engine = makeEngine(options, true, false);
  std::unique_ptr<AutoplayRun> bot;
  if (options.autoplay && !(bot = AutoplayRun::start(*engine, options))) return 2;
  if (!loadFirstScene(*engine, options, bot.get())) return 1;
  const int frames = options.frames;
  for (int i = 0; (frames < 0 || i < frames) && !engine->quitRequested(); ++i) engine->tick(kHeadlessFrame);
  return bot ? bot->exitCode() : 0;
}

ink::WindowSettings windowSettings(const Options& options) {
  ink::WindowSettings s;
  if (options.width > 0) {
    s.width = options.width;
    s.height = options.height;
  }
  if (options.fullscreen && !options.windowed) s.mode = ink::FullScreenMode::FullScreenWindow;
  return s;
}

void reportNoDisplay(const std::string& why) {
  std::fprintf(stderr, "inktide: no display to open a window on (%s).\n", why.c_str());
  std::fprintf(stderr, "Run with --headless to play without a window.\n");
}

// How long a screenshot run waits past its frame for a picture that shows the game, in seconds of the game's clock.
constexpr float kScreenshotPatience = 30.0f;

// Frames at the pace of the clock. With --screenshot the run ends at the first frame, from the last one --frames
// names (from the first without it), that has finished loading and shows more than black; when the game quits
// before, its last frame is written. Returns why no screenshot could be written, or nothing.
std::string runFrames(ink::Engine& engine, ink::Platform& platform, const Options& options) {
  using Clock = std::chrono::steady_clock;
  const int frames = options.frames;
  // The bot's run ends with its beats (or --autoplay-until's beat): its screenshot is that last frame.
  const bool shot = !options.screenshot.empty() && !options.autoplay;
  const int shotFrame = frames > 0 ? frames - 1 : 0;
  if (!options.screenshot.empty()) platform.screenshotOnQuit(options.screenshot);
  if (shot) platform.screenshotWhenDrawn(options.screenshot, static_cast<uint64_t>(shotFrame));
  float waitingSince = -1.0f;
  auto last = Clock::now();
  for (int i = 0; !engine.quitRequested(); ++i) {
    const bool done = shot ? frames == 0 || !platform.awaitsDrawnScreenshot() : frames >= 0 && i >= frames;
    if (done) break;
    if (i == shotFrame) waitingSince = engine.time().unscaledTime();
    if (shot && waitingSince >= 0.0f && engine.time().unscaledTime() - waitingSince > kScreenshotPatience)
      return "the game showed nothing but black for " + std::to_string(int(kScreenshotPatience)) + " s";
    const auto now = Clock::now();
    // The bot plays in fixed steps in a window too, so what a person watches is the run the headless test makes.
    const double delta = i == 0 || options.autoplay ? kHeadlessFrame : std::chrono::duration<double>(now - last).count();
    last = now;
    engine.tick(delta);
  }
  return {};
}

int runWindowed(const Options& options) {
  if (!ink::hasDisplayEnvironment() && !options.screenshot.empty()) ink::preferOffscreenVideo();
  std::string error = "DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset";
  // SDL falls back to drawing into memory when no display answers: an invisible window is no window to a player.
  std::shared_ptr<ink::VideoSubsystem> video;
  if (ink::hasDisplayEnvironment() || ink::videoDriverChosen()) video = ink::VideoSubsystem::acquire(error);
  if (video && !ink::videoDriverChosen() && ink::isOffscreenDriver(video->driver())) {
    error = "SDL reached no display server";
    video.reset();
  }
  if (!video) {
    if (std::getenv(kHeadlessFallback)) {
      ink::log::warning("No display to open a window on (" + error + "): running headless");
      return runHeadless(options);
    }
    reportNoDisplay(error);
    return 1;
  }
  auto engine = makeEngine(options, false, ink::hasDisplayEnvironment());
  ink::Platform& platform = engine->service<ink::Platform>();
  if (!platform.openWindow(windowSettings(options), error)) {
    std::fprintf(stderr, "inktide: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<AutoplayRun> bot;
  if (options.autoplay && !(bot = AutoplayRun::start(*engine, options))) return 2;
  if (!loadFirstScene(*engine, options, bot.get())) return 1;
  const std::string gaveUp = runFrames(*engine, platform, options);
  if (!options.screenshot.empty() && platform.screenshotsWritten() == 0) {
    const std::string why = !platform.screenshotError().empty() ? platform.screenshotError()
                            : !gaveUp.empty()                   ? gaveUp
                                                                : "no frame was drawn";
    std::fprintf(stderr, "inktide: no screenshot written: %s\n", why.c_str());
    return 1;
  }
  return bot ? bot->exitCode() : 0;
}
}  // namespace

int run(const Options& options) {
  if (!setUpLog(options)) return 2;
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "inktide: --screenshot needs the game drawn, which --headless does not do; leave out "
                         "--headless (with no display the picture is drawn off-screen)\n");
    return 2;
  }
  const int code = options.headless ? runHeadless(options) : runWindowed(options);
  ink::log::closeFile();
  return code;
}

}  // namespace inktide
