#pragma once
// Command-line flags of the inktide program.
#include <cstdint>
#include <optional>
#include <string>

namespace inktide {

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
};

enum class ParseOutcome { Run, ExitOk, Usage };

// Parses argv. Prints --help / --version to stdout (ExitOk) and errors with the usage to stderr (Usage).
ParseOutcome parseOptions(int argc, char** argv, Options& out);

}  // namespace inktide
