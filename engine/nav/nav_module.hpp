#pragma once
#include "engine/app/engine.hpp"

namespace ink {
// Registers the navigation components, reads .navmesh files and grants the agents' searches each frame.
void installNavModule(Engine& engine);
}  // namespace ink
