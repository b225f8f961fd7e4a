#pragma once
namespace ink {
class Engine;
// Registers the Animator, the .anim and .controller loaders, glTF models with their clips, and the animation phase.
// Install it after the render module.
void installAnimationModule(Engine& engine);
}  // namespace ink
