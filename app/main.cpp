// The inktide program: parses flags, builds the engine with its modules and runs the frame loop.
#include <cstdio>

#include "app/options.hpp"
#include "app/runner.hpp"

int main(int argc, char** argv) {
  inktide::Options options;
  switch (inktide::parseOptions(argc, argv, options)) {
    case inktide::ParseOutcome::ExitOk:
      return 0;
    case inktide::ParseOutcome::Usage:
      return 2;
    case inktide::ParseOutcome::Run:
      break;
  }
  return inktide::run(options);
}
