#include "app/runner.hpp"

#include <cstdio>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"

namespace inktide {

namespace {
constexpr const char* kFirstScene = "InitializeGame";
constexpr double kHeadlessFrame = 1.0 / 60.0;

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
}  // namespace

int run(const Options& options) {
  if (!setUpLog(options)) return 2;
  if (!options.headless) {
    // The desktop window arrives with the platform module; until then the game runs headless.
    ink::log::warning("No window runtime in this build: running headless");
  }
  ink::EngineConfig config;
  config.headless = true;
  if (options.seed) {
    config.seed = *options.seed;
    config.seeded = true;
  }
  ink::Engine engine(config);
  installModules(engine);
  const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
  if (!engine.scenes().loadScene(scene)) return 1;
  const int frames = options.frames;
  for (int i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) engine.tick(kHeadlessFrame);
  ink::log::closeFile();
  return 0;
}

}  // namespace inktide
