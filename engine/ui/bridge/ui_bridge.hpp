#pragma once
// Feeds the UI each frame from the rest of the engine: the screen size from the display, and input modules that
// have no pointer source of their own read the engine's input layer.
namespace ink {
class Engine;
void installUiBridge(Engine& engine);
}  // namespace ink
