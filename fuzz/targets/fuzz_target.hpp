#pragma once
// The loaders the fuzzers drive. Each target feeds one input to one loader the way the game meets such a file, and
// then uses what was loaded a little (plays the clip, ticks the scene), so faults that only show in use are found too.
// The libFuzzer harnesses and the regression-corpus test both run them.
#include <cstdint>
#include <span>
#include <string_view>

namespace ink::fuzz {

using Input = std::span<const uint8_t>;

struct Target {
  const char* name;  // as in fuzz/seeds.conf and the fuzz/regressions/<name>/ folder
  void (*run)(Input input);
};

std::span<const Target> targets();
// Null when no target has that name.
const Target* findTarget(std::string_view name);

}  // namespace ink::fuzz
