#pragma once
#include "engine/app/engine.hpp"

namespace ink {
// Registers the physics components and steps the physics world in every fixed step.
void installPhysicsModule(Engine& engine);
}  // namespace ink
