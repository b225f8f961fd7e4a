#pragma once
namespace ink {
class Engine;
// Registers the render components, the mesh and material loaders, and the particle and render phases.
void installRenderModule(Engine& engine);
}  // namespace ink
