#pragma once
// Registers the UI's component types and loaders and runs its layout and draw-list build each frame.
namespace ink {
class Engine;
void installUiModule(Engine& engine);
}  // namespace ink
