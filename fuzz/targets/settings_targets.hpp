#pragma once
#include "fuzz/targets/fuzz_target.hpp"

namespace ink::fuzz {
// The project's settings files in content/ProjectSettings.
void runTagsAndLayers(Input input);
void runInputAxes(Input input);
void runQualitySettings(Input input);
}  // namespace ink::fuzz
