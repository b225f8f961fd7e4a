#pragma once
namespace ink {
class Engine;
// Creates the Input service with the axes of ProjectSettings/InputAxes.json, samples it first in every frame and
// registers the touch controls for scene files.
void installInputModule(Engine& engine);
}  // namespace ink
