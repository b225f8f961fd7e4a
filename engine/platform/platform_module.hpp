#pragma once
namespace ink {
class Engine;
// Creates the Platform service and its frame hooks: after input (the window's close button), first in rendering
// (the clear) and last in the frame (screenshot, present, pacing). They do nothing until Platform::openWindow.
void installPlatformModule(Engine& engine);
}  // namespace ink
