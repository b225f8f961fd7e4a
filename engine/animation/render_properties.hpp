#pragma once
namespace ink {
// Makes the render components' float fields animatable: Light intensity, range, spotAngle and color.r/g/b/a;
// Camera fieldOfView.
void registerRenderAnimatedProperties();
}  // namespace ink
