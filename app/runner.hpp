#pragma once
#include "app/options.hpp"

namespace inktide {
// Runs the game with the given options; returns the process exit code.
int run(const Options& options);
}  // namespace inktide
