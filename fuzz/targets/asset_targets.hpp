#pragma once
#include "fuzz/targets/fuzz_target.hpp"

namespace ink::fuzz {
// Asset files, loaded through the resource store by the loader registered for their extension.
void runMaterial(Input input);
void runAnimationClip(Input input);
void runAnimatorController(Input input);
void runModel(Input input);
void runImage(Input input);
void runSpriteSheet(Input input);
void runFont(Input input);
void runOggClip(Input input);
void runSndfileClip(Input input);
}  // namespace ink::fuzz
