#pragma once
namespace ink {
class Engine;
// Registers the Animator, the .anim and .controller loaders, and the animation phase.
void installAnimationModule(Engine& engine);
}  // namespace ink
