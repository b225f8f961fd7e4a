#pragma once
namespace ink {
class Engine;
// Creates the Display service over the null backend with the quality levels of
// ProjectSettings/QualitySettings.json, starting at the file's default level.
void installDisplayModule(Engine& engine);
}  // namespace ink
