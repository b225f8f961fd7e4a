/*
 * Declares the targets that load and run scenes and templates.
 */
#pragma once
#include "fuzz/targets/fuzz_target.hpp"

namespace ink::fuzz {
void runSceneFile(Input input);
void runTemplateFile(Input input);
}  // namespace ink::fuzz
