#pragma once
namespace ink {
class Engine;
}
namespace inktide {
// Installs every engine module and the game's component types into a new engine.
void installModules(ink::Engine& engine);
}  // namespace inktide
