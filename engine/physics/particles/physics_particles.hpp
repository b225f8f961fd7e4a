#pragma once
// Lets triggers that report particles count the render module's particle systems.
#include "engine/app/engine.hpp"

namespace ink {
// Registers the particle source the physics world asks each fixed step; install after both modules.
void installPhysicsParticles(Engine& engine);
}  // namespace ink
