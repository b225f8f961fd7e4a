/*
 * Registers float fields of Light and Camera under the component and property names that
 * ClipBindings looks up when binding curves.
 */
#include "engine/animation/render_properties.hpp"

#include "engine/animation/animated_properties.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"

namespace ink {

void registerRenderAnimatedProperties() {
  registerAnimatedProperty<Light>("Light", "intensity", &Light::intensity);
  registerAnimatedProperty<Light>("Light", "range", &Light::range);
  registerAnimatedProperty<Light>("Light", "spotAngle", &Light::spotAngle);
  const char* const channels[] = {"color.r", "color.g", "color.b", "color.a"};
  // Colour parts are reached by index, so each needs its own accessors; c is captured by value
  // because they are called after the loop ends.
  for (int c = 0; c < 4; ++c)
    AnimatedProperties::instance().add("Light", channels[c],
        {[c](const Component& l) { return static_cast<const Light&>(l).color[c]; },
         [c](Component& l, float v) { static_cast<Light&>(l).color[c] = v; }});
  registerAnimatedProperty<Camera>("Camera", "fieldOfView", &Camera::fieldOfView);
}

}  // namespace ink
