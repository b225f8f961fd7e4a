#pragma once
// Installs the tweening library in an engine: tweens update after behaviours' update each frame (scaled or unscaled
// time) and, for fixed-step tweens, after each fixed step. Starts from the default settings.
namespace ink {
class Engine;
void installTweenModule(Engine& engine);
}  // namespace ink
