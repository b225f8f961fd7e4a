#pragma once
// Lets mesh colliders take their triangles from mesh resources and from their object's MeshFilter.
#include "engine/app/engine.hpp"

namespace ink {
// Registers the MeshShapeSource; install after the physics and render modules, before scenes load.
void installPhysicsMeshes(Engine& engine);
}  // namespace ink
