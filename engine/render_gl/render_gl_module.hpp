#pragma once
// Draws the render model through OpenGL once the platform's window is open; headless engines keep the null backend.
namespace ink {
class Engine;
void installRenderGlModule(Engine& engine);
}  // namespace ink
