#pragma once
// The screen's size in the units of a canvas that scales with the screen, as the canvas will lay itself out: usable
// before the canvas's first layout, when a screen is being set up.
#include <glm/vec2.hpp>

namespace ink {
class Component;
}

// The window's pixels over the scale of the canvas `onCanvas` sits on (1 when it is on none).
glm::vec2 ScreenInCanvasUnits(const ink::Component& onCanvas);
