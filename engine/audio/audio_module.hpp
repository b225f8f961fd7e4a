#pragma once
#include "engine/app/engine.hpp"

namespace ink {

// Registers the audio components and clip loaders and starts the audio service: the null backend when the engine
// is headless, else OpenAL Soft (falling back to the null backend when no device opens).
void installAudioModule(Engine& engine);

}  // namespace ink
