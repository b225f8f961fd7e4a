#pragma once
// Command-line flags of the inktide program.
#include <cstdint>
#include <optional>
#include <string>

namespace inktide {

// The bot's flags (meaningful with --autoplay).
struct AutoplayOptions {
  std::string beats;               // --beats FILE: play this beats file instead of the chapters' own
  std::string until;               // --autoplay-until NAME: stop at the end of that beat
  bool fromSave = false;           // --autoplay-from-save
  int screenshotEvery = 0;         // --screenshot-every N DIR
  std::string screenshotDir;
};

struct Options {
  bool headless = false;
  bool autoplay = false;
  bool windowed = false;
  bool fullscreen = false;
  std::string scene;           // empty: the game's first scene
  int frames = -1;             // < 0: run until the game quits
  std::optional<uint64_t> seed;
  std::string logLevel = "info";
  int width = 0, height = 0;   // --resolution WxH
  std::string screenshot;
  AutoplayOptions bot;
};

enum class ParseOutcome { Run, ExitOk, Usage };

// Parses argv. Prints --help / --version to stdout (ExitOk) and errors with the usage to stderr (Usage).
ParseOutcome parseOptions(int argc, char** argv, Options& out);

}  // namespace inktide
